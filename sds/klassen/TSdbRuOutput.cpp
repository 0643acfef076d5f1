#include "sds/klassen/TSdbRuOutput.h"

#include "sds/national/TransportIdentity.h"

namespace sds {

void TSdbRuOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    if (national::printTransportIdentity(*this, national::TransportMember::russia, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbRuOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

void TSdbRuOutput::ParagraphTitel(TSdbPar AKind, std::string& ATitel) const
{
    if (AKind == TSdbPar::spEHArzt)
        ATitel = Phrase(370);
}

} // namespace sds
