#include "sds/klassen/TSdbSgOutput.h"

#include "sds/national/TransportIdentity.h"

namespace sds {

void TSdbSgOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::singapore, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbSgOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
