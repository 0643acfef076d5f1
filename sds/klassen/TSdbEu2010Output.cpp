#include "sds/klassen/TSdbEu2010Output.h"

#include "sds/SdbDrucker.h"
#include "sds/abschnitt10/Abschnitt10.h"
#include "sds/klassen/EuParagraphs.h"

namespace sds {

// The kinds of sections 6 and 10 that the EU 2010 format and its heirs word their own way.
// The other release and handling kinds keep their common printers, which number them
// ("6.1 ", "7.1 ") for every EU code already.
const SdbDruckerEintrag TSdbEu2010Output::kEigeneDrucker[] = {
    {TSdbPar::spVerweis813, klassen::euVerweis813Drucken},
    {TSdbPar::spReaktivitaet, abschnitt10::euReaktivitaetDrucken},
};

void TSdbEu2010Output::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbEuOutput::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
