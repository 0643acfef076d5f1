#include "sds/klassen/TSdbUsOutput.h"

namespace sds {

void TSdbUsOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbUsOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

void TSdbUsOutput::ParagraphTitel(TSdbPar AKind, std::string& ATitel) const
{
    if (AKind == TSdbPar::spEHArzt)
        ATitel = Phrase(1057);
}

} // namespace sds
