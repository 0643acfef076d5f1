#include "sds/klassen/TSdbEuOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/abschnitt13/Abschnitt13.h"
#include "sds/abschnitt9/Abschnitt9.h"
#include "sds/klassen/EuParagraphs.h"

#include "sds/klassen/EuFormatWechsel.h"

namespace sds {
namespace {

// The kinds of sections 1, 4, 9 and 13 that the whole EU family words its own way.
constexpr SdbDruckerEintrag kEigeneDrucker[] = {
    {TSdbPar::spAbgeratVerwendung, klassen::euAbgeratVerwendungDrucken},
    {TSdbPar::spEHSymptome, klassen::euEHSymptomeDrucken},
    {TSdbPar::spDatenFlammpunkt, abschnitt9::euFlammpunktDrucken},
    {TSdbPar::spAbfallSnP, abschnitt13::euAbfallSnPDrucken},
    {TSdbPar::spAbfallSnV, abschnitt13::euAbfallSnVDrucken},
    {TSdbPar::spAbfallVerpackung, abschnitt13::euAbfallVerpackungDrucken},
};

} // namespace

void TSdbEuOutput::LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbEuOutput::ParagraphFolgeLaden()
{
    const core::StringArray& laender = KundenDaten().IsoLaender;
    const bool gbZuerst = !laender.empty() && laender.front() == "GB";
    const bool test3 = option("Test", "").find('3') != std::string::npos;
    SetSdbTyp(euFormatWechsel(SdbTyp(), Magic('2'), test3, gbZuerst));
    return eigeneOrdnungLaden();
}

void TSdbEuOutput::ParagraphTitel(TSdbPar AKind, std::string& ATitel) const
{
    if (AKind == TSdbPar::spEHArzt)
        ATitel = "4.3 " + Phrase(370);
}

} // namespace sds
