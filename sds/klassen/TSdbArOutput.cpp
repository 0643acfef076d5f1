#include "sds/klassen/TSdbArOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/national/AmericasParagraphs.h"

namespace sds {
namespace {

constexpr SdbDruckerEintrag kEigeneDrucker[] = {
    {TSdbPar::spReaktivitaet, national::argentinaReaktivitaetDrucken},
};

} // namespace

void TSdbArOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbArOutput::ParagraphFolgeLaden()
{
    return eigeneOrdnungLaden();
}

} // namespace sds
