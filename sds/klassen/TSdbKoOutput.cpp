#include "sds/klassen/TSdbKoOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/eastasia/KoreanParagraphs.h"

namespace sds {

void TSdbKoOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, eastasia::koreanDrucker(), Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbKoOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
