#include "sds/klassen/TSdbGbOutput.h"

namespace sds {

void TSdbGbOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbEu2010Output::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbGbOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
