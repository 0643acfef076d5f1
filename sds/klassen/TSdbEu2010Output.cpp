#include "sds/klassen/TSdbEu2010Output.h"

#include "sds/SdbDrucker.h"
#include "sds/abschnitt10/Abschnitt10.h"

namespace sds {
namespace {

// The kinds of section 10 that the EU 2010 format and its heirs word their own way.
constexpr SdbDruckerEintrag kEigeneDrucker[] = {
    {TSdbPar::spReaktivitaet, abschnitt10::euReaktivitaetDrucken},
};

} // namespace

void TSdbEu2010Output::LandParagraphDrucken(layout::TGenericOutput& Sender,
                                            core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbEuOutput::LandParagraphDrucken(Sender, Paragraph);
}

} // namespace sds
