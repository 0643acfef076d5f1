#pragma once

#include "sds/SdbDrucker.h"
#include "sds/klassen/TSdbEu2015Output.h"

namespace sds {

// The safety data sheet of EU 2020 (format '2').
class TSdbEu2020Output : public TSdbEu2015Output {
public:
    explicit TSdbEu2020Output(core::IniSettings* settings)
        : TSdbEu2020Output(settings, SdbClass::TSdbEu2020Output)
    {
    }

    // Hands each kind up the format chain to TSdbEu2015Output.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;

protected:
    TSdbEu2020Output(core::IniSettings* settings, SdbClass sheetClass)
        : TSdbEu2015Output(settings, sheetClass)
    {
    }

private:
    // The paragraph kinds this format prints itself.
    static const SdbDruckerEintrag kEigeneDrucker[];
};

} // namespace sds
