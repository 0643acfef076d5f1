#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of Singapore (format 'S').
class TSdbSgOutput : public TSdbOutput {
public:
    explicit TSdbSgOutput(core::IniSettings* settings)
        : TSdbOutput(settings, SdbClass::TSdbSgOutput)
    {
    }

    // Hands each kind up the format chain to TSdbOutput.
    void LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
};

} // namespace sds
