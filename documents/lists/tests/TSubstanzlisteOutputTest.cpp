#include "ListenTestSupport.h"

#include "documents/lists/TSubstanzlisteOutput.h"

#include "core/Globals.h"
#include "core/SettingsSections.h"
#include "productdata/TProgrammdatenListe.h"
#include "testsupport/TestPaths.h"

#include <regex>

namespace documents {
namespace {

using test::alles;
using test::BlattUmgebung;
using test::vorkommen;

class Substanzliste : public test::ListenTest {
protected:
    Substanzliste()
    {
        core::ProgrammWerte& werte = core::programmWerte();
        m_alteLieferung = werte.AktuelleLieferung;
        m_alterKunde = werte.AktuellerKunde;
        werte.AktuelleLieferung = "Nordhalde 2026-11";
        werte.AktuellerKunde = "Nordhalde";
    }
    ~Substanzliste() override
    {
        core::programmWerte().AktuelleLieferung = m_alteLieferung;
        core::programmWerte().AktuellerKunde = m_alterKunde;
    }

    std::vector<std::string> kopf(bool alle)
    {
        const std::string nr = kennungTitel() + ":";
        std::vector<std::string> k{"Language:", "Data area:", nr};
        if (alle)
            k.push_back(kennungTitel() + " 2:");
        for (const char* t : {"Name:", "Version:", "Status:", "Revision date:", "for:",
                              "Date of first version:", "maintained until:", "Reason of change:"})
            k.emplace_back(t);
        return k;
    }

    std::string m_alteLieferung;
    std::string m_alterKunde;
};

TEST_F(Substanzliste, PrintsEveryEntryOfTheDeliveryWithItsExport)
{
    BlattUmgebung u;
    TSubstanzlisteOutput liste(&u.e.settings, layout::test::kLieferung);
    const auto seiten = pdfSeiten(liste, u, "substances");
    ASSERT_GE(seiten.size(), 1u);
    const std::string text = alles(seiten);
    EXPECT_GE(vorkommen(text, "Substance List"), 1);
    EXPECT_GE(vorkommen(text, "Language de-DE"), 1);
    // The search link is listed with its target under the identifier.
    EXPECT_GE(vorkommen(text, "-> NC-1004"), 1);
    exportPruefen(liste);
    EXPECT_EQ(liste.CsvDaten.front(), tabs(kopf(false)));
    EXPECT_EQ(liste.CsvDaten.size(), liste.MyStammabfrageKundenModule->Ergebnisliste.size() + 1);
    const std::regex iso(R"(\d{4}-\d{2}-\d{2})");
    for (std::size_t i = 1; i < liste.CsvDaten.size(); ++i) {
        const auto f = felder(liste.CsvDaten[i]);
        EXPECT_EQ(f.at(1), "Nordhalde 2026-11");
        // Revision date, first version and end of maintenance in ISO 8601.
        for (const std::size_t spalte : {6u, 8u, 9u})
            EXPECT_TRUE(f.at(spalte).empty() || std::regex_match(f.at(spalte), iso)) << f.at(spalte);
    }
    EXPECT_GE(vorkommen(alles(liste.CsvDaten), "2026-10-15"), 1);
    // Each product once per locale, under its main name; search links stand on their own.
    std::set<std::pair<std::string, std::string>> produkte;
    for (const auto& e : liste.MyStammabfrageKundenModule->Ergebnisliste) {
        if (!e.IstSuchlink()) {
            EXPECT_TRUE(produkte.emplace(e.Kennung, e.Land).second) << e.Kennung << " " << e.Land;
        }
    }
    EXPECT_GE(vorkommen(text, "Propane in gas cylinders (11 kg)"), 1);
    EXPECT_EQ(vorkommen(text, "LPG"), 0);
}

TEST_F(Substanzliste, WithoutLinksSearchLinksPrintNothingAndExportNothing)
{
    BlattUmgebung u;
    u.e.settings.set(core::kTaviroOptions, "WithLinksSL", "0");
    TSubstanzlisteOutput liste(&u.e.settings, layout::test::kLieferung);
    const std::string text = alles(pdfSeiten(liste, u, "substances"));
    EXPECT_EQ(vorkommen(text, "-> "), 0);
    EXPECT_EQ(vorkommen(text, "Weingeist"), 0);
    exportPruefen(liste);
    std::size_t links = 0;
    for (const auto& e : liste.MyStammabfrageKundenModule->Ergebnisliste)
        links += e.IstSuchlink();
    ASSERT_GT(links, 0u);
    EXPECT_EQ(liste.CsvDaten.size(),
              liste.MyStammabfrageKundenModule->Ergebnisliste.size() - links + 1);
}

TEST_F(Substanzliste, AllDataAreasReadsTheOtherDeliveryWithoutSwitchingTheCurrentOne)
{
    auto& bereiche = productdata::TProgrammdatenListe::AssertInstance();
    ASSERT_TRUE(bereiche.ListeAufbauen(testsupport::sampleDataDir()));
    ASSERT_TRUE(bereiche.KundeVorwaehlen("Nordhalde"));
    ASSERT_GE(bereiche.Lieferungsliste().size(), 2u);
    BlattUmgebung u;
    u.e.settings.set(core::kTaviroOptions, "AllDataAreas", "1");
    TSubstanzlisteOutput liste(&u.e.settings, layout::test::kLieferung);
    pdfSeiten(liste, u, "substances");
    EXPECT_EQ(core::programmWerte().AktuelleLieferung, "Nordhalde 2026-11");
    exportPruefen(liste);
    EXPECT_EQ(liste.CsvDaten.front(), tabs(kopf(true)));
    std::set<std::string> bereichsnamen;
    for (std::size_t i = 1; i < liste.CsvDaten.size(); ++i)
        bereichsnamen.insert(felder(liste.CsvDaten[i]).at(1));
    EXPECT_EQ(bereichsnamen.size(), bereiche.Lieferungsliste().size());
    EXPECT_TRUE(bereichsnamen.contains("Nordhalde 2026-11"));
}

TEST_F(Substanzliste, AvailabilityTurnsThePageAndAChosenLanguageFillsItsOwnPages)
{
    BlattUmgebung u;
    TSubstanzlisteOutput liste(&u.e.settings, layout::test::kLieferung);
    EXPECT_EQ(liste.Orientierung(), layout::TPrinterOrientation::poPortrait);
    liste.SetVerfuegbarkeitAusgeben(true);
    EXPECT_EQ(liste.Orientierung(), layout::TPrinterOrientation::poLandscape);
    liste.Sprachen = "en-GB";
    const std::string text = alles(pdfSeiten(liste, u, "substances"));
    EXPECT_GE(vorkommen(text, "Substance List (en-GB)"), 1);
    EXPECT_EQ(vorkommen(text, "Language en-GB"), 0);
    EXPECT_GE(vorkommen(text, "maintained until:"), 1);
    exportPruefen(liste);
    for (std::size_t i = 1; i < liste.CsvDaten.size(); ++i)
        EXPECT_EQ(felder(liste.CsvDaten[i]).front(), "en-GB") << liste.CsvDaten[i];
}

} // namespace
} // namespace documents
