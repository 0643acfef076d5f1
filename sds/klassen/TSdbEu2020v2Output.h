#pragma once

#include "sds/SdbDrucker.h"
#include "sds/klassen/TSdbEu2020Output.h"

namespace sds {

// The safety data sheet of EU 2020, second version (format '3').
class TSdbEu2020v2Output : public TSdbEu2020Output {
public:
    explicit TSdbEu2020v2Output(core::IniSettings* settings)
        : TSdbEu2020Output(settings, SdbClass::TSdbEu2020v2Output)
    {
    }

    // Hands each kind up the format chain to TSdbEu2020Output.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;

private:
    // The paragraph kinds this format prints itself.
    static const SdbDruckerEintrag kEigeneDrucker[];
};

} // namespace sds
