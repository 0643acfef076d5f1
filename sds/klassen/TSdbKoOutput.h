#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of Korea (format 'K').
class TSdbKoOutput : public TSdbOutput {
public:
    explicit TSdbKoOutput(core::IniSettings* settings)
        : TSdbOutput(settings, SdbClass::TSdbKoOutput)
    {
    }

    // Prints the kinds the Korean sheet letters its own way ("a) " or 가. before each section
    // heading); every other kind goes to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
};

} // namespace sds
