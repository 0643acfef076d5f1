#pragma once

#include "sds/TSdbOutput.h"

namespace sds {

// The safety data sheet of Taiwan (format 'T').
class TSdbTwOutput : public TSdbOutput {
public:
    explicit TSdbTwOutput(core::IniSettings* settings)
        : TSdbOutput(settings, SdbClass::TSdbTwOutput)
    {
    }

    // Prints the Taiwanese composition, first-aid, fire-fighting and hygiene paragraphs; every
    // other kind goes to TSdbOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
};

} // namespace sds
