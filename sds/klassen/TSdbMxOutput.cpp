#include "sds/klassen/TSdbMxOutput.h"

namespace sds {

void TSdbMxOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbMxOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
