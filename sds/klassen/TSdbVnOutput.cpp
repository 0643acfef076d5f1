#include "sds/klassen/TSdbVnOutput.h"

namespace sds {

void TSdbVnOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbVnOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

void TSdbVnOutput::ParagraphTitel(TSdbPar, std::string&) const {}

} // namespace sds
