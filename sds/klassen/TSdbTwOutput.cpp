#include "sds/klassen/TSdbTwOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/eastasia/TaiwaneseParagraphs.h"

namespace sds {

void TSdbTwOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, eastasia::taiwaneseDrucker(), Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbTwOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
