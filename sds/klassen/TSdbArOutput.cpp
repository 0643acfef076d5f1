#include "sds/klassen/TSdbArOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/national/AmericasParagraphs.h"

namespace sds {

const SdbDruckerEintrag TSdbArOutput::kEigeneDrucker[] = {
    {TSdbPar::spReaktivitaet, national::argentinaReaktivitaetDrucken},
};

void TSdbArOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbArOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
