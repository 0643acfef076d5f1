#include "sds/klassen/TSdbTrOutput.h"

namespace sds {

void TSdbTrOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbEu2010Output::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbTrOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
