#include "sds/klassen/TSdbTwOutput.h"

namespace sds {

void TSdbTwOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbTwOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
