#pragma once

#include "sds/klassen/TSdbEu2015Output.h"

namespace sds {

// The safety data sheet of Great Britain (format 'g').
class TSdbGbOutput : public TSdbEu2015Output {
public:
    explicit TSdbGbOutput(core::IniSettings* settings)
        : TSdbEu2015Output(settings, SdbClass::TSdbGbOutput)
    {
    }

    // Hands each kind up the format chain to TSdbEu2010Output.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
};

} // namespace sds
