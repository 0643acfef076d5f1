#include "sds/klassen/TSdbRu2025Output.h"

#include "sds/national/TransportIdentity.h"
#include "sds/russland/RussischeFormate.h"

namespace sds {

void TSdbRu2025Output::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::russia2025, Paragraph))
        return;
    if (russland::absatzDrucken(*this, russland::ru2025Absaetze(), Paragraph))
        return;
    TSdbRuOutput::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
