#include "sds/klassen/TSdbMxOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/national/AmericasParagraphs.h"

namespace sds {

const SdbDruckerEintrag TSdbMxOutput::kEigeneDrucker[] = {
    {TSdbPar::spChemChar, national::mexicoDrucken},
    {TSdbPar::spIdentifikation, national::mexicoIdentifikationDrucken},
    {TSdbPar::spPersonenmass, national::mexicoDrucken},
    {TSdbPar::spUmgang, national::mexicoDrucken},
    {TSdbPar::spDatenBrand, national::mexicoDrucken},
    {TSdbPar::spDatenEx, national::mexicoDrucken},
    {TSdbPar::spReaktivitaet, national::mexicoDrucken},
    {TSdbPar::spAbfallSnP, national::mexicoDrucken},
};

void TSdbMxOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbMxOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
