#pragma once

#include "sds/klassen/TSdbUsOutput.h"

namespace sds {

// The safety data sheet of USA 2024 (format 'a').
class TSdbUs2024Output : public TSdbUsOutput {
public:
    explicit TSdbUs2024Output(core::IniSettings* settings)
        : TSdbUsOutput(settings, SdbClass::TSdbUs2024Output)
    {
    }

    // Hands each kind up the format chain to TSdbUsOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
};

} // namespace sds
