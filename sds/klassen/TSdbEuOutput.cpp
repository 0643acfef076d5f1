#include "sds/klassen/TSdbEuOutput.h"

#include "sds/SdbDrucker.h"
#include "sds/abschnitt13/Abschnitt13.h"
#include "sds/abschnitt9/Abschnitt9.h"
#include "sds/anhang/AnhangPlan.h"
#include "sds/klassen/EuParagraphs.h"

#include "sds/klassen/EuFormatWechsel.h"

#include "layout/IOutput.h"

namespace sds {

// The kinds of sections 1, 4, 9 and 13 that the whole EU family words its own way.
const SdbDruckerEintrag TSdbEuOutput::kEigeneDrucker[] = {
    {TSdbPar::spAbgeratVerwendung, klassen::euAbgeratVerwendungDrucken},
    {TSdbPar::spEHSymptome, klassen::euEHSymptomeDrucken},
    {TSdbPar::spDatenFlammpunkt, abschnitt9::euFlammpunktDrucken},
    {TSdbPar::spAbfallSnP, abschnitt13::euAbfallSnPDrucken},
    {TSdbPar::spAbfallSnV, abschnitt13::euAbfallSnVDrucken},
    {TSdbPar::spAbfallVerpackung, abschnitt13::euAbfallVerpackungDrucken},
};

void TSdbEuOutput::LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (eigenerDrucker(*this, kEigeneDrucker, Paragraph))
        return;
    TSdbOutput::LandParagraphDrucken(Sender, Paragraph);
}

core::Status TSdbEuOutput::ParagraphFolgeLaden()
{
    const core::StringArray& laender = KundenDaten().IsoLaender;
    const bool gbZuerst = !laender.empty() && laender.front() == "GB";
    const bool test3 = core::readText(settings(), setting::Test).find('3') != std::string::npos;
    SetSdbTyp(euFormatWechsel(SdbTyp(), Magic('2'), test3, gbZuerst));
    return eigeneOrdnungLaden();
}

void TSdbEuOutput::ParagraphTitel(TSdbPar AKind, std::string& ATitel) const
{
    if (AKind == TSdbPar::spEHArzt)
        ATitel = "4.3 " + Phrase(370);
}

void TSdbEuOutput::DoInit(layout::IOutput& Sender)
{
    TSdbOutput::DoInit(Sender);
    if (Daten() == nullptr)
        return;
    if (Sender.ActivePage() == 1 && LayoutDurchlauf())
        m_anhang.Zuruecksetzen();
    Switches().ExpoOrder.clear();
    for (const auto& [key, szenario] : KundenDaten().ExpoSzenarien)
        Switches().ExpoOrder.push_back(key);
}

int TSdbEuOutput::ExpoSzenarioSeite(int AKey) const
{
    return m_anhang.SzenarioSeite(AktiveSprache(), AKey);
}

core::TParagraph TSdbEuOutput::AnhangUmfang(const productdata::TKundenStammdaten& AKundenDaten) const
{
    return anhang::anhangUmfang(AKundenDaten);
}

bool TSdbEuOutput::HauptteilDrucken() const
{
    return KundenDaten().Drucken && intOption("SDBMainBody", 1) == 1;
}

void TSdbEuOutput::AnhangDrucken(layout::IOutput&, core::TParagraph& AAnhangPar)
{
    m_anhang.Drucken(*this, AAnhangPar);
}

} // namespace sds
