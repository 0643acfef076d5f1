#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of Vietnam (format 'V').
class TSdbVnOutput : public TSdbOutput {
public:
    explicit TSdbVnOutput(core::IniSettings* settings)
        : TSdbOutput(settings, SdbClass::TSdbVnOutput)
    {
    }

    // Hands each kind up the format chain to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
    // The Vietnamese format has no heading for spEHArzt: the text stays as given.
    void ParagraphTitel(TSdbPar AKind, std::string& ATitel) const override;
};

} // namespace sds
