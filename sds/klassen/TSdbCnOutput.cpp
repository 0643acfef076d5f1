#include "sds/klassen/TSdbCnOutput.h"

namespace sds {

void TSdbCnOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbCnOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
