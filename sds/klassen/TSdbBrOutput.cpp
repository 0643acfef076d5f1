#include "sds/klassen/TSdbBrOutput.h"

namespace sds {

void TSdbBrOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbBrOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
