#pragma once

#include "sds/SdbDrucker.h"
#include "sds/klassen/TSdbEuOutput.h"

namespace sds {

// The safety data sheet of EU 2010 (format '0').
class TSdbEu2010Output : public TSdbEuOutput {
public:
    explicit TSdbEu2010Output(core::IniSettings* settings)
        : TSdbEu2010Output(settings, SdbClass::TSdbEu2010Output)
    {
    }

    // Hands each kind up the format chain to TSdbEuOutput.
    void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph) override;

protected:
    TSdbEu2010Output(core::IniSettings* settings, SdbClass sheetClass)
        : TSdbEuOutput(settings, sheetClass)
    {
    }

private:
    // The paragraph kinds this format prints itself.
    static const SdbDruckerEintrag kEigeneDrucker[];
};

} // namespace sds
