#include "sds/klassen/TSdbEu2020Output.h"

#include "sds/SdbDrucker.h"
#include "sds/abschnitt9/Abschnitt9.h"

namespace sds {

// The property lines of the EU 2020 format.
const SdbDruckerEintrag TSdbEu2020Output::kEigeneDrucker[] = {
    {TSdbPar::spDatenGeruch, abschnitt9::eu2020GeruchDrucken},
    {TSdbPar::spDatenSchmelzSiede, abschnitt9::eu2020SchmelzSiedeDrucken},
    {TSdbPar::spDatenFlammpunkt, abschnitt9::eu2020FlammpunktDrucken},
    {TSdbPar::spDatenEx, abschnitt9::eu2020ExDrucken},
    {TSdbPar::spDatenSchuettd, abschnitt9::eu2020SchuettdDrucken},
};

void TSdbEu2020Output::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbEu2015Output::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
