#include "sds/klassen/TSdbKoOutput.h"

#include "sds/national/TransportIdentity.h"
#include "sds/SdbDrucker.h"
#include "sds/eastasia/KoreanParagraphs.h"

namespace sds {

void TSdbKoOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::korea, Paragraph))
        return;
    if (eigenerDrucker(*this, eastasia::koreanDrucker(), Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbKoOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
