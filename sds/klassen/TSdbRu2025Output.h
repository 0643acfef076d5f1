#pragma once

#include "sds/klassen/TSdbRuOutput.h"

namespace sds {

// The safety data sheet of Russia 2025 (format 'u').
class TSdbRu2025Output : public TSdbRuOutput {
public:
    explicit TSdbRu2025Output(core::IniSettings* settings)
        : TSdbRuOutput(settings, SdbClass::TSdbRu2025Output)
    {
    }

    // The kinds of the newer structure with unnumbered GOST section headings; every other kind
    // goes to TSdbRuOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;
};

} // namespace sds
