#pragma once

#include "sds/SdbDrucker.h"
#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of Mexico (format 'M').
class TSdbMxOutput : public TSdbOutput {
public:
    explicit TSdbMxOutput(core::IniSettings* settings)
        : TSdbOutput(settings, SdbClass::TSdbMxOutput)
    {
    }

    // Hands each kind up the format chain to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;

private:
    // The paragraph kinds this format prints itself.
    static const SdbDruckerEintrag kEigeneDrucker[];
};

} // namespace sds
