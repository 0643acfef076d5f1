#include "sds/klassen/TSdbCaOutput.h"

#include "sds/national/TransportIdentity.h"

namespace sds {

void TSdbCaOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::canada, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbCaOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
