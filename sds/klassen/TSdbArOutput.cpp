#include "sds/klassen/TSdbArOutput.h"

namespace sds {

void TSdbArOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbArOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
