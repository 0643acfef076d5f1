#include "sds/klassen/TSdbUaOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/abschnitt10/Abschnitt10.h"
#include "sds/abschnitt13/Abschnitt13.h"

namespace sds {

// The chapters of sections 10 and 13 in the Ukrainian wording.
const SdbDruckerEintrag TSdbUaOutput::kEigeneDrucker[] = {
    {TSdbPar::spReaktivitaet, abschnitt10::uaReaktivitaetDrucken},
    {TSdbPar::spAbfallSnP, abschnitt13::uaAbfallSnPDrucken},
};

void TSdbUaOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbEu2020Output::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbUaOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
