#pragma once

#include "sds/klassen/TSdbEu2015Output.h"

namespace sds {

// The safety data sheet of Turkey (format 't').
class TSdbTrOutput : public TSdbEu2015Output {
public:
    explicit TSdbTrOutput(core::IniSettings* settings)
        : TSdbEu2015Output(settings, SdbClass::TSdbTrOutput)
    {
    }

    // Hands each kind up the format chain to TSdbEu2010Output.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
    // Loads this format's order, for a record of another code too.
    core::Status ParagraphFolgeLaden() override;
};

} // namespace sds
