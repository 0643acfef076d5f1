#include "sds/klassen/TSdbUaOutput.h"

namespace sds {

void TSdbUaOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbEu2020Output::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbUaOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
