#include "sds/klassen/TSdbCnOutput.h"

#include "sds/eastasia/ChineseParagraphs.h"

namespace sds {

void TSdbCnOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, eastasia::chineseDrucker(), Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbCnOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
