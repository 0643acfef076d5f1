#include "sds/klassen/TSdbEu2020v2Output.h"

#include "sds/SdbDrucker.h"
#include "sds/abschnitt9/Abschnitt9.h"

namespace sds {

// The property lines of the second version of the EU 2020 format.
const SdbDruckerEintrag TSdbEu2020v2Output::kEigeneDrucker[] = {
    {TSdbPar::spDatenFlammpunkt, abschnitt9::eu2020v2FlammpunktDrucken},
    {TSdbPar::spDatenDampfDichte, abschnitt9::eu2020v2DampfDichteDrucken},
    {TSdbPar::spDatenDichte, abschnitt9::eu2020v2DichteDrucken},
    {TSdbPar::spDatenVerteil, abschnitt9::eu2020v2VerteilDrucken},
    {TSdbPar::spDatenViskositaet, abschnitt9::eu2020v2ViskositaetDrucken},
};

void TSdbEu2020v2Output::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbEu2020Output::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
