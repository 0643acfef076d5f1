#include "ListenTestSupport.h"

#include "documents/lists/TEntsorgungslisteOutput.h"
#include "documents/lists/TLaborlisteOutput.h"
#include "documents/lists/TTransportlisteOutput.h"
#include "documents/lists/TZolllisteOutput.h"

#include "core/SettingsSections.h"
#include "productdata/Suchlink.h"

#include <map>

namespace documents {
namespace {

using test::alles;
using test::BlattUmgebung;
using test::vorkommen;

// The sample delivery's names rows that are not search links, per locale.
std::map<std::string, int> gedruckteZeilen()
{
    productdata::TStammdatenKundenModule module;
    module.TabellenSetzen(layout::test::kLieferung);
    EXPECT_TRUE(module.TabellenAktivieren(true));
    std::map<std::string, int> zeilen;
    auto& namen = module.NamenTable();
    for (namen.first(); !namen.eof(); namen.next()) {
        if (!module.IstSuchlink())
            ++zeilen[platform::dataset::toText(*namen.value("IsoLocale"))];
    }
    return zeilen;
}

int summe(const std::map<std::string, int>& zeilen)
{
    int n = 0;
    for (const auto& [locale, anzahl] : zeilen)
        n += anzahl;
    return n;
}

// Changes one master record of the list's open tables.
void stammAendern(NameList& liste, const std::string& kennung, const std::string& locale,
                  std::initializer_list<std::pair<const char*, platform::dataset::Value>> werte)
{
    ASSERT_TRUE(liste.MyStammdatenKundenModule.TabellenAktivieren(true));
    auto& stamm = liste.MyStammdatenKundenModule.StammTable();
    const auto gefunden = stamm.locate("Kennung;IsoLocale", {kennung, locale});
    ASSERT_TRUE(gefunden && *gefunden) << kennung << " " << locale;
    stamm.edit();
    for (const auto& [feld, wert] : werte)
        ASSERT_TRUE(stamm.setValue(feld, wert)) << feld;
    const auto gespeichert = stamm.post();
    ASSERT_TRUE(gespeichert) << gespeichert.error();
}

class Namenlisten : public test::ListenTest {};

TEST_F(Namenlisten, EachListPrintsEveryNameOnceWithItsExactExportHeader)
{
    const std::string nr = kennungTitel();
    struct Fall {
        const char* name;
        std::function<std::unique_ptr<NameList>(core::IniSettings*)> machen;
        std::vector<std::string> kopf;
        const char* ersteSeite; // a text of the printed first page
    };
    const auto liste = [](auto* typ) {
        using T = std::remove_pointer_t<decltype(typ)>;
        return [](core::IniSettings* s) -> std::unique_ptr<NameList> {
            return std::make_unique<T>(s, layout::test::kLieferung);
        };
    };
    const std::vector<Fall> faelle = {
        {"disposal", liste(static_cast<TEntsorgungslisteOutput*>(nullptr)),
         {"Language", nr, "Name", "Waste key number - Product", "Product",
          "Recommendation: - Product", "Waste key number - Package", "Package",
          "Recommendation: - Package"},
         "Waste disposal list"},
        {"transport", liste(static_cast<TTransportlisteOutput*>(nullptr)),
         {"Language", nr, "Name", "Physical state at 20 \xC2\xB0" "C and 101.3 kPa", "UN-No.",
          "Product designation:", "ADR Points", "ADR/RID", "ADN", "IMDG", "ICAO/IATA"},
         "Dangerous goods list"},
        {"customs", liste(static_cast<TZolllisteOutput*>(nullptr)),
         {"Language", nr, "Name", "Customs tariff number", "VOC (EU)", "VOC (CH)"},
         "Customs list"},
        {"laboratory", liste(static_cast<TLaborlisteOutput*>(nullptr)),
         {"Language", nr, "Name", "Protection level", "Hazard symbols:", "Signal word",
          "Hazard statements", "Precautionary statements", "Child-resistant fastening?",
          "Tactile warning?"},
         "Classification List"},
    };
    const auto zeilen = gedruckteZeilen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BlattUmgebung u;
        auto dokument = f.machen(&u.e.settings);
        const auto seiten = pdfSeiten(*dokument, u, f.name);
        ASSERT_GT(seiten.size(), 1u);
        EXPECT_NE(seiten[0].find(f.ersteSeite), std::string::npos);
        // The languages follow each other in order; the first one opens the first page.
        ASSERT_FALSE(zeilen.empty());
        EXPECT_NE(seiten[0].find("Language " + zeilen.begin()->first), std::string::npos);
        exportPruefen(*dokument);
        EXPECT_EQ(dokument->CsvDaten.front(), tabs(f.kopf));
        ASSERT_EQ(static_cast<int>(dokument->CsvDaten.size()), summe(zeilen) + 1);
        std::map<std::string, int> jeSprache;
        for (std::size_t i = 1; i < dokument->CsvDaten.size(); ++i)
            ++jeSprache[felder(dokument->CsvDaten[i]).front()];
        EXPECT_EQ(jeSprache, zeilen);
        // The search link "Weingeist" is never printed; its target's own names are.
        const std::string text = alles(seiten);
        EXPECT_EQ(vorkommen(text, "Weingeist"), 0);
        EXPECT_GE(vorkommen(text, "Ethanol 96 %"), 1);
    }
}

TEST_F(Namenlisten, OnSeparatePagesEveryExportLineCarriesItsOwnRowsLanguage)
{
    const auto zeilen = gedruckteZeilen();
    ASSERT_GE(zeilen.size(), 2u);
    for (const bool einzeln : {false, true}) {
        SCOPED_TRACE(einzeln ? "one chosen language" : "every language on its own pages");
        BlattUmgebung u;
        TZolllisteOutput liste(&u.e.settings, layout::test::kLieferung);
        if (einzeln)
            liste.Sprachen = "en-GB";
        else
            liste.SetSeitenwechsel(true);
        const auto seiten = pdfSeiten(liste, u, "customs");
        const std::string text = alles(seiten);
        EXPECT_EQ(vorkommen(text, "Language de-DE") + vorkommen(text, "Language en-GB"), 0);
        EXPECT_GE(vorkommen(text, "Customs list (en-GB)"), 1);
        EXPECT_EQ(vorkommen(text, "Customs list (de-DE)") > 0, !einzeln);
        exportPruefen(liste);
        std::map<std::string, int> jeSprache;
        for (std::size_t i = 1; i < liste.CsvDaten.size(); ++i)
            ++jeSprache[felder(liste.CsvDaten[i]).front()];
        if (einzeln)
            EXPECT_EQ(jeSprache, (std::map<std::string, int>{{"en-GB", zeilen.at("en-GB")}}));
        else
            EXPECT_EQ(jeSprache, zeilen);
    }
}

TEST_F(Namenlisten, TransportPointsAndCustomsVocArePrintedOnlyWhenPositiveButAlwaysExported)
{
    BlattUmgebung u;
    TTransportlisteOutput transport(&u.e.settings, layout::test::kLieferung);
    transport.Sprachen = "en-GB";
    stammAendern(transport, "NC-1001", "en-GB", {{"LandPunkteAdr", std::int64_t{0}}});
    pdfSeiten(transport, u, "transport");
    // The drawn texts of the first page, before and after acetone's points became 0.
    const auto punkteTexte = [&](TTransportlisteOutput& liste, const char* punkte) {
        BlattUmgebung spur;
        liste.SetAusgabe(&spur.e.out);
        EXPECT_TRUE(spur.e.out.SetActiveSheet(1));
        liste.SetAusgabe(nullptr);
        return vorkommen(spur.e.canvas.text(), std::string("\"") + punkte + "\"");
    };
    TTransportlisteOutput vorher(&u.e.settings, layout::test::kLieferung);
    vorher.Sprachen = "en-GB";
    EXPECT_LT(punkteTexte(transport, "3"), punkteTexte(vorher, "3"));
    EXPECT_EQ(punkteTexte(transport, "0"), 0);
    TZolllisteOutput zoll(&u.e.settings, layout::test::kLieferung);
    zoll.Sprachen = "en-GB";
    stammAendern(zoll, "NC-1001", "en-GB",
                 {{"VocGehalt", -1.0}, {"Voc", std::string("100 % (790 g/l)")}});
    const std::string zollText = alles(pdfSeiten(zoll, u, "customs"));

    const auto zeileVon = [&](const layout::TOutputInstructionsListe& l, const std::string& name) {
        for (const std::string& zeile : l.CsvDaten) {
            if (felder(zeile).at(2) == name)
                return felder(zeile);
        }
        return std::vector<std::string>{};
    };
    const auto aceton = zeileVon(transport, "Acetone");
    ASSERT_EQ(aceton.size(), 11u);
    EXPECT_EQ(aceton[3], "liquid");
    EXPECT_EQ(aceton[6], "0");
    const auto ethanol = zeileVon(transport, "Ethanol 96 %");
    ASSERT_EQ(ethanol.size(), 11u);
    EXPECT_EQ(ethanol[6], "3");

    const auto zollAceton = zeileVon(zoll, "Acetone");
    ASSERT_EQ(zollAceton.size(), 6u);
    EXPECT_EQ(zollAceton[4], "100 % (790 g/l)");
    EXPECT_EQ(vorkommen(zollText, "790 g/l"), 0);
}

TEST_F(Namenlisten, PackingGroupsAndOtherTransportLinesFollowTheirSettings)
{
    struct Fall {
        bool pg;
        bool sonstige;
    };
    for (const Fall f : {Fall{true, true}, Fall{false, true}, Fall{true, false}}) {
        SCOPED_TRACE(std::to_string(f.pg) + std::to_string(f.sonstige));
        BlattUmgebung u;
        u.e.settings.set(core::kTaviroOptions, "PgTL", f.pg ? "1" : "0");
        u.e.settings.set(core::kTaviroOptions, "OtherTL", f.sonstige ? "1" : "0");
        TTransportlisteOutput liste(&u.e.settings, layout::test::kLieferung);
        liste.Sprachen = "en-GB";
        const std::string text = alles(pdfSeiten(liste, u, "transport"));
        EXPECT_EQ(vorkommen(text, "PG II") > 0, f.pg);
        EXPECT_EQ(vorkommen(text, "LQ: ") > 0, f.sonstige);
        EXPECT_EQ(vorkommen(text, "TRC: ") > 0, f.sonstige);
    }
}

TEST_F(Namenlisten, TransportOrderedByUnNumberKeepsEachLanguageTogether)
{
    BlattUmgebung u;
    u.e.settings.set(core::kTaviroOptions, "UnOrderTL", "1");
    TTransportlisteOutput liste(&u.e.settings, layout::test::kLieferung);
    ASSERT_EQ(liste.Sortierung(), TTransportlisteOutput::TSortierung::sortLandUnnummer);
    pdfSeiten(liste, u, "transport");
    exportPruefen(liste);
    std::string land;
    std::string un;
    for (std::size_t i = 1; i < liste.CsvDaten.size(); ++i) {
        const auto f = felder(liste.CsvDaten[i]);
        if (f[0] != land) {
            land = f[0];
            un.clear();
        }
        EXPECT_LE(un, f[4]) << liste.CsvDaten[i];
        un = f[4];
    }
}

TEST_F(Namenlisten, LaboratoryVariantsChooseTheirColumns)
{
    struct Fall {
        int variante;
        std::size_t spalten;
        const char* gedruckt;
    };
    for (const Fall f : {Fall{3, 14, "Flash point"}, Fall{4, 10, "Tactile warning?"},
                         Fall{5, 4, "GHS classification"}}) {
        SCOPED_TRACE(f.variante);
        BlattUmgebung u;
        u.e.settings.set(core::kTaviroOptions, "InfoCL", std::to_string(f.variante));
        TLaborlisteOutput liste(&u.e.settings, layout::test::kLieferung);
        ASSERT_EQ(liste.Zusatzfelder, f.variante);
        liste.Sprachen = "en-GB";
        const std::string text = alles(pdfSeiten(liste, u, "laboratory"));
        EXPECT_GE(vorkommen(text, f.gedruckt), 1);
        exportPruefen(liste);
        EXPECT_EQ(felder(liste.CsvDaten.front()).size(), f.spalten);
        if (f.variante == 5) {
            // The sample separates its classes by a semicolon and one blank: one line.
            int acetone = 0;
            for (const std::string& zeile : liste.CsvDaten) {
                if (felder(zeile).at(2) == "Acetone") {
                    ++acetone;
                    EXPECT_EQ(felder(zeile).at(3), "Flam. Liq. 2; Eye Irrit. 2; STOT SE 3");
                }
            }
            EXPECT_EQ(acetone, 1);
        }
    }
}

} // namespace
} // namespace documents
