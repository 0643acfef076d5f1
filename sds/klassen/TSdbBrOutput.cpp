#include "sds/klassen/TSdbBrOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/national/AmericasParagraphs.h"
#include "sds/national/TransportIdentity.h"

namespace sds {

const SdbDruckerEintrag TSdbBrOutput::kEigeneDrucker[] = {
    {TSdbPar::spTransUNBulk, national::brazilBulkDrucken},
};

void TSdbBrOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::brazil, Paragraph) ||
        eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbBrOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
