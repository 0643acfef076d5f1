#include "sds/klassen/TSdbUs2024Output.h"

#include "sds/national/TransportIdentity.h"

namespace sds {

void TSdbUs2024Output::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::usa2024, Paragraph))
        return;
    TSdbUsOutput::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
