#include "sds/klassen/TSdbClOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/national/AmericasParagraphs.h"

namespace sds {

const SdbDruckerEintrag TSdbClOutput::kEigeneDrucker[] = {
    {TSdbPar::spNotfall, national::chileNotfallDrucken},
    {TSdbPar::spEinstufungChile, national::chileEinstufungDrucken},
    {TSdbPar::spVorschrChileNfpa, national::chileSicherheitssignalDrucken},
};

void TSdbClOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbClOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
