#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of Canada (format 'C').
class TSdbCaOutput : public TSdbOutput {
public:
    explicit TSdbCaOutput(core::IniSettings* settings)
        : TSdbOutput(settings, SdbClass::TSdbCaOutput)
    {
    }

    // Hands each kind up the format chain to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
};

} // namespace sds
