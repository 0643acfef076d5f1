#include "ListenTestSupport.h"

#include "documents/lists/TGefahrstoffkatasterOutput.h"

#include "core/Logging.h"
#include "core/StreamLogging.h"
#include "core/TLocaleRes.h"
#include "productdata/TKennzeichnungen.h"

#include <cstdio>
#include <sstream>

namespace documents {
namespace {

using test::alles;
using test::BlattUmgebung;
using test::vorkommen;

class Gefahrstoffkataster : public test::ListenTest {
protected:
    // The sample's local tables, copied so a test may change them.
    std::filesystem::path lokal()
    {
        const std::filesystem::path ziel = m_dir / "lokal";
        std::filesystem::create_directories(ziel);
        for (const char* name : {"Platz.cds", "Bestand.cds", "Anweisung.cds"})
            std::filesystem::copy_file(layout::test::kLieferung / name, ziel / name);
        return ziel;
    }

    // The list's text, laid out twice to the same pages, and what the two layouts logged.
    std::pair<std::string, std::string> zweimalGedruckt(TGefahrstoffkatasterOutput& liste,
                                                        BlattUmgebung& u)
    {
        std::ostringstream log;
        core::Logging().set(std::make_shared<core::StreamLogging>(log));
        const std::string text = alles(pdfSeiten(liste, u, "register"));
        const std::string wieder = alles(pdfSeiten(liste, u, "register-again"));
        core::Logging().reset();
        EXPECT_EQ(text, wieder);
        return {text, log.str()};
    }

    // Posts a new row of a local table with these values of its fields.
    static void
    anfuegen(platform::dataset::TableView& view,
             std::initializer_list<std::pair<const char*, platform::dataset::Value>> werte)
    {
        view.append();
        for (const auto& [feld, wert] : werte)
            ASSERT_TRUE(view.setValue(feld, wert)) << feld;
        ASSERT_TRUE(view.post());
    }
};

TEST_F(Gefahrstoffkataster, GroupsPerProductAndUnitWithReadableTotals)
{
    BlattUmgebung u;
    TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, lokal());
    liste.SetDruckLand("de-DE");
    const auto seiten = pdfSeiten(liste, u, "register");
    ASSERT_EQ(seiten.size(), 1u);
    const std::string& text = seiten[0];
    // In the language asked for. Acetone in litres and in millilitres are two groups;
    // 6 × 500 ml total 3 l.
    for (const char* teil : {"Gefahrstoffkataster", "4 \u00D7 2,5 l", "10 l", "20 l",
                             "6 \u00D7 500 ml", "GHS-Piktogramme", "Gefahrenhinweise"})
        EXPECT_GE(vorkommen(text, teil), 1) << teil << " in\n" << text;
    // The text layer may drop the blank between a short number and its unit.
    for (const std::string summe : {"3", "5"})
        EXPECT_GE(vorkommen(text, summe + " l") + vorkommen(text, summe + "l"), 1) << summe;
    EXPECT_EQ(vorkommen(text, "NC-1001"), 2);
    // No reactions text, and no heading of the design's that would stand over other things.
    for (const char* fort : {"Möglichkeit gefährlicher Reaktionen", "Zündquellen", "R-Sätze",
                             "Hazard Symbols", "R phrases", " * "})
        EXPECT_EQ(vorkommen(text, fort), 0) << fort;
    // The export: a header line and one line per place of a product, each with as many
    // fields as the header, the stock as printed.
    ASSERT_EQ(liste.CsvDaten.size(), 9u);
    const auto felder = [](const std::string& zeile) {
        return std::count(zeile.begin(), zeile.end(), '\t') + 1;
    };
    EXPECT_TRUE(liste.CsvDaten[0].starts_with("Sprache\t")) << liste.CsvDaten[0];
    EXPECT_NE(liste.CsvDaten[0].find("\tName\tPlatz\tBestand Durchschnitt\t"), std::string::npos)
        << liste.CsvDaten[0];
    for (const std::string& zeile : liste.CsvDaten)
        EXPECT_EQ(felder(zeile), felder(liste.CsvDaten[0])) << zeile;
    EXPECT_TRUE(std::ranges::any_of(liste.CsvDaten, [](const std::string& zeile) {
        return zeile.starts_with("de-DE\tNC-1001\tAceton\tLösemittelschrank\t4 \u00D7 2,5 l\t"
                                 "8 \u00D7 2,5 l\tGHS02 GHS07\tH225, H319, H336, EUH066\t");
    })) << alles(liste.CsvDaten);
}

// The two hazard columns hold, in every language the list is printed in, each stocked product's
// GHS pictogram codes and hazard statement codes as the short marking index gives them, on the
// page and in the export, under headings that say so.
TEST_F(Gefahrstoffkataster, HazardColumnsShowEachProductsPictogramsAndStatementsInEveryLanguage)
{
    auto index = productdata::TKennzeichnungen::Einlesen(layout::test::kLieferung);
    ASSERT_TRUE(index) << index.error();
    const std::filesystem::path tabellen = lokal();
    for (const char* locale : {"de-DE", "en-GB", "fr-FR"}) {
        SCOPED_TRACE(locale);
        BlattUmgebung u;
        TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, tabellen);
        liste.SetDruckLand(locale);
        const std::string text = alles(pdfSeiten(liste, u, std::string("register-") + locale));
        core::TLocaleRes katalog;
        katalog.SetLocale(locale);
        for (const int ueberschrift : {825, 565})
            EXPECT_GE(vorkommen(text, std::string(katalog.LoadString(ueberschrift))), 1);
        EXPECT_EQ(vorkommen(text, std::string(katalog.LoadString(785))), 0);
        // Acetone as the issue of the register keeper names it.
        for (const char* code : {"GHS02", "GHS07", "H225", "H319", "H336"})
            EXPECT_GE(vorkommen(text, code), 1) << code;
        const std::vector<std::string> kopf = felder(liste.CsvDaten.front());
        const auto spalte = [&](int phrase) {
            return static_cast<std::size_t>(
                std::ranges::find(kopf, std::string(katalog.LoadString(phrase))) - kopf.begin());
        };
        ASSERT_LT(spalte(825), kopf.size());
        ASSERT_LT(spalte(565), kopf.size());
        int produkte = 0;
        for (std::size_t i = 1; i < liste.CsvDaten.size(); ++i) {
            const std::vector<std::string> zeile = felder(liste.CsvDaten[i]);
            const auto* produkt = index->EintragFinden(zeile.at(1));
            ASSERT_NE(produkt, nullptr) << zeile.at(1);
            const auto* land = produkt->EintragFinden(locale);
            ASSERT_NE(land, nullptr) << zeile.at(1);
            SCOPED_TRACE(zeile.at(1));
            EXPECT_FALSE(land->HSaetze.empty());
            EXPECT_EQ(zeile.at(spalte(825)), land->Symbole);
            EXPECT_EQ(zeile.at(spalte(565)), land->HSaetze);
            for (const std::string& code : {land->Symbole, land->HSaetze}) {
                std::istringstream woerter(code);
                for (std::string wort; woerter >> wort;) {
                    if (wort.back() == ',')
                        wort.pop_back();
                    EXPECT_GE(vorkommen(text, wort), 1) << wort;
                }
            }
            ++produkte;
        }
        EXPECT_EQ(produkte, 8);
    }
}

TEST_F(Gefahrstoffkataster, ChosenPlacesAloneArePrintedAndCounted)
{
    BlattUmgebung u;
    TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, lokal());
    liste.SetPlaetze("\"labor 2.14\"");
    EXPECT_EQ(liste.Plaetze(), "\"labor 2.14\"");
    const std::string text = alles(pdfSeiten(liste, u, "register"));
    EXPECT_EQ(vorkommen(text, "labor 2.14"), 1) << text; // the choice under the title
    EXPECT_EQ(vorkommen(text, "Labor 2.14"), 2);         // the place lines
    EXPECT_EQ(vorkommen(text, "NC-1001"), 1);
    EXPECT_EQ(vorkommen(text, "NC-1006"), 1);
    for (const char* fort : {"Lösemittelschrank", "Säureschrank", "Abfüllung", "NC-1002", "10 l"})
        EXPECT_EQ(vorkommen(text, fort), 0) << fort;
}

TEST_F(Gefahrstoffkataster, OrderedByPlaceEachPlaceFormsItsOwnGroups)
{
    BlattUmgebung u;
    TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, lokal());
    liste.SetSortierungNummer(false);
    const std::string text = alles(pdfSeiten(liste, u, "register"));
    // Labor 2.14 (NC-1001, NC-1006) comes before Lösemittelschrank (NC-1001, NC-1004).
    EXPECT_TRUE(test::inFolge(text, {"Abfüllung", "Labor 2.14", "Labor 2.14",
                                     "Lösemittelschrank", "Säureschrank"}))
        << text;
    EXPECT_EQ(vorkommen(text, "NC-1001"), 2);
}

// A stock row without a container size above zero, or with a count below zero, prints no line
// and adds to no total, even in the middle of a group; the rows around it print as they are.
// Each is named once as an error with its product and place, however often the list is laid out.
TEST_F(Gefahrstoffkataster, RowsWithoutAQuantityAreNamedOnceAndLeftOutOfRowsAndTotals)
{
    BlattUmgebung u;
    TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, lokal());
    auto bestand = liste.MyPlaetzeModule.BestandTabelle();
    ASSERT_TRUE(bestand) << bestand.error();
    platform::dataset::TableView& view = **bestand;
    struct Row {
        const char* platz;
        platform::dataset::Value groesse;
        std::int64_t durchschnitt;
    };
    // Three more places of sulphuric acid in litres beside its 3 x 1 l of the sample.
    const Row kRows[] = {{"Lager A", 0.0, 2}, {"Lager B", 2.0, 5}, {"Lager C", 1.0, -4},
                         {"Lager D", platform::dataset::Value{}, 1}};
    for (const Row& r : kRows) {
        anfuegen(view, {{"Kennung", "NC-1002"},
                        {"Platz", r.platz},
                        {"Groesse", r.groesse},
                        {"GroesseEinheit", "l"},
                        {"AnzDurchschnitt", r.durchschnitt},
                        {"AnzMaximal", std::int64_t{6}}});
    }
    const auto [text, log] = zweimalGedruckt(liste, u);
    // 3 x 1 l and 5 x 2 l: 13 l on average.
    EXPECT_GE(vorkommen(text, "13 l") + vorkommen(text, "13l"), 1) << text;
    EXPECT_EQ(vorkommen(text, "Lager B"), 1);
    for (const char* fort : {"Lager A", "Lager C", "Lager D", "-4", "\u00D7 0 l"})
        EXPECT_EQ(vorkommen(text, fort), 0) << fort;
    for (const std::string& zeile : liste.CsvDaten)
        EXPECT_EQ(zeile.find("Lager A"), std::string::npos) << zeile;
    for (const char* grund :
         {"Bestand.cds: product NC-1002, place Lager A: the container size 0 is no quantity above "
          "zero; the row is left out of the register and its totals",
          "Bestand.cds: product NC-1002, place Lager C: the average number of containers -4 is "
          "below zero",
          "Bestand.cds: product NC-1002, place Lager D: no container size is given"})
        EXPECT_EQ(vorkommen(log, grund), 1) << log;
}

// "Regal 001" to "Regal 150": places that sort as they are numbered.
std::string regal(int nummer)
{
    std::string zahl = std::to_string(nummer);
    return "Regal " + std::string(zahl.size() < 3 ? 3 - zahl.size() : 0, '0') + zahl;
}

// An entry longer than a page goes on over the pages that follow: each page shows its own
// places, every place stands once, the rows left out in its middle are named once, and the
// export keeps its header line and every place although the entry starts the list.
TEST_F(Gefahrstoffkataster, AnEntryOverManyPagesShowsEachPlaceOnceAndExportsEveryOne)
{
    BlattUmgebung u;
    TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, lokal());
    liste.SetDruckLand("de-DE");
    auto bestand = liste.MyPlaetzeModule.BestandTabelle();
    ASSERT_TRUE(bestand) << bestand.error();
    constexpr int kPlaetze = 150;
    for (int i = 1; i <= kPlaetze; ++i) {
        const std::string platz = regal(i);
        // Every tenth row has no container size: left out, named once.
        anfuegen(**bestand, {{"Kennung", "NC-1001"},
                             {"Platz", platz},
                             {"Groesse", i % 10 == 0 ? 0.0 : 2.5},
                             {"GroesseEinheit", "l"},
                             {"AnzDurchschnitt", std::int64_t{1}},
                             {"AnzMaximal", std::int64_t{2}}});
    }
    const auto [text, log] = zweimalGedruckt(liste, u);
    EXPECT_GE(vorkommen(text, "Seite"), 3);
    for (int i = 1; i <= kPlaetze; ++i) {
        const std::string platz = regal(i);
        EXPECT_EQ(vorkommen(text, platz), i % 10 == 0 ? 0 : 1) << platz;
        EXPECT_EQ(vorkommen(log, "place " + platz + ": the container size 0"),
                  i % 10 == 0 ? 1 : 0)
            << platz;
    }
    // 135 places of 1 x 2,5 l and the sample's 4 x 2,5 l.
    EXPECT_GE(vorkommen(text, "347,5 l") + vorkommen(text, "347,5l"), 1);
    // The header line, the 135 places and the sample's 8 rows.
    ASSERT_EQ(liste.CsvDaten.size(), 1u + 135u + 8u);
    EXPECT_NE(liste.CsvDaten[0].find("\tPlatz\t"), std::string::npos) << liste.CsvDaten[0];
}

// A stock row of a product the delivery does not hold keeps its stock, says it has no data
// where the name stands, and each such place is named once as an error. An article that shows
// another product's data ("=NC-1001") has that product's classification and WGK in every
// language, the German data where the delivery holds none in the list's language, as any other
// product has. The page and the export agree.
TEST_F(Gefahrstoffkataster, ForeignProductsAreMarkedAndNamedAndLinkedArticlesTakeTheirData)
{
    const std::filesystem::path tabellen = lokal();
    {
        // The stock table keeps what is posted for every list made over it afterwards.
        BlattUmgebung u;
        TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, tabellen);
        auto bestand = liste.MyPlaetzeModule.BestandTabelle();
        ASSERT_TRUE(bestand) << bestand.error();
        platform::dataset::TableView& view = **bestand;
        for (const char* kennung : {"NC-9999", "NC-1001-K"}) {
            anfuegen(view, {{"Kennung", kennung},
                            {"Platz", "Lager 9"},
                            {"Groesse", 25.0},
                            {"GroesseEinheit", "l"},
                            {"AnzDurchschnitt", std::int64_t{2}},
                            {"AnzMaximal", std::int64_t{4}}});
        }
        // A place of the site, so that only the product is named.
        auto plaetze = liste.MyPlaetzeModule.PlatzTabelle();
        ASSERT_TRUE(plaetze) << plaetze.error();
        anfuegen(**plaetze, {{"Platz", "Lager 9"}});
    }
    for (const char* locale : {"de-DE", "it-IT", "pl-PL"}) {
        SCOPED_TRACE(locale);
        BlattUmgebung u;
        TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, tabellen);
        liste.SetDruckLand(locale);
        std::ostringstream log;
        core::Logging().set(std::make_shared<core::StreamLogging>(log));
        const std::string text = alles(pdfSeiten(liste, u, std::string("register-") + locale));
        core::Logging().reset();
        core::TLocaleRes katalog;
        katalog.SetLocale(locale);
        const std::string keineDaten(katalog.LoadString(708));
        const auto zeile = [&](std::string_view kennung) {
            const auto gefunden = std::ranges::find_if(liste.CsvDaten, [&](const std::string& z) {
                return z.find(std::string("\t") + std::string(kennung) + "\t") != std::string::npos;
            });
            return gefunden == liste.CsvDaten.end() ? std::vector<std::string>{}
                                                    : felder(*gefunden);
        };
        exportPruefen(liste);
        const std::vector<std::string> fremd = zeile("NC-9999");
        ASSERT_EQ(fremd.size(), 9u) << alles(liste.CsvDaten);
        EXPECT_EQ(fremd[2], keineDaten);
        EXPECT_EQ(fremd[3], "Lager 9");
        for (std::size_t i = 6; i < fremd.size(); ++i)
            EXPECT_EQ(fremd[i], "") << i;
        EXPECT_GE(vorkommen(text, keineDaten), 1) << text;
        EXPECT_EQ(vorkommen(log.str(), "Bestand.cds: product NC-9999, place Lager 9: the delivery "
                                       "holds no such product"),
                  1)
            << log.str();
        // The article: its own names where the delivery has them in the list's language,
        // else the German ones, with acetone's classification and WGK.
        const std::vector<std::string> artikel = zeile("NC-1001-K");
        ASSERT_EQ(artikel.size(), 9u) << alles(liste.CsvDaten);
        EXPECT_EQ(artikel[2], "Aceton technisch, Kanister 25 l");
        EXPECT_EQ(artikel[6], "GHS02 GHS07");
        EXPECT_EQ(artikel[7], "H225, H319, H336, EUH066");
        EXPECT_EQ(artikel[8], "1");
        EXPECT_EQ(zeile("NC-1001").at(8), "1");
        EXPECT_EQ(log.str().find("NC-1001-K"), std::string::npos) << log.str();
        // On the page: the article's name (wrapped in its column), its statements, the two places.
        for (const char* teil : {"Kanister", "H225, H319, H336, EUH066"})
            EXPECT_GE(vorkommen(text, teil), 1) << teil << " in\n" << text;
        EXPECT_EQ(vorkommen(text, "Lager 9"), 2) << text;
    }
}

// Stock rows that cannot be right as they stand (a place the places table lacks, no unit, one
// the register does not sum, more containers on average than at most) are the user's stock: the
// page and the export list each as it stands, and each is named once as an error with what is
// wrong, however often the list is laid out. A plausible row beside them is not named. Without a
// places table the places are not judged, which is named once; the other faults still are.
TEST_F(Gefahrstoffkataster, ImplausibleRowsAreListedAsTheyStandAndNamedOnce)
{
    const std::filesystem::path tabellen = lokal();
    {
        // The module writes the rows when it goes.
        productdata::TPlaetzeModule module;
        module.TabellenSetzen(tabellen);
        auto bestand = module.BestandTabelle();
        ASSERT_TRUE(bestand) << bestand.error();
        struct Row {
            const char* kennung;
            const char* platz;
            platform::dataset::Value einheit;
            std::int64_t durchschnitt;
            std::int64_t maximal;
        };
        const Row kRows[] = {{"NC-1004", "Regal Z", "l", 2, 4},
                             {"NC-1002", "Labor 2.14", platform::dataset::Value{}, 10, 20},
                             {"NC-3001", "Abf\u00FCllung", "Stk", 2, 3},
                             {"NC-1003", "Labor 2.14", "kg", 9, 3},
                             {"NC-1006", "S\u00E4ureschrank", "g", 1, 1}};
        for (const Row& r : kRows) {
            anfuegen(**bestand, {{"Kennung", r.kennung},
                                 {"Platz", r.platz},
                                 {"Groesse", 2.0},
                                 {"GroesseEinheit", r.einheit},
                                 {"AnzDurchschnitt", r.durchschnitt},
                                 {"AnzMaximal", r.maximal}});
        }
    }
    const std::string kNamed[] = {
        "Bestand.cds: product NC-1004, place Regal Z: Platz.cds holds no such place; the row is "
        "listed as it stands",
        "Bestand.cds: product NC-1002, place Labor 2.14: no unit is given; the row is listed as it "
        "stands",
        "Bestand.cds: product NC-3001, place Abf\u00FCllung: the unit \"Stk\" is none the "
        "register sums (g, kg, t, ml, l, cc, ccm, cm\u00B3, m\u00B3); the row is listed as it "
        "stands",
        "Bestand.cds: product NC-1003, place Labor 2.14: the average number of containers 9 is "
        "above the maximum 3; the row is listed as it stands",
    };
    {
        BlattUmgebung u;
        TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, tabellen);
        const auto [text, log] = zweimalGedruckt(liste, u);
        for (const std::string& grund : kNamed)
            EXPECT_EQ(vorkommen(log, grund), 1) << log;
        EXPECT_EQ(vorkommen(log, "NC-1006"), 0) << log;
        for (const char* zeile : {"Regal Z", "10 \u00D7 2", "2 \u00D7 2 Stk", "9 \u00D7 2 kg"})
            EXPECT_GE(vorkommen(text, zeile), 1) << zeile << " in\n" << text;
        exportPruefen(liste);
        for (const char* zeile : {"\tNC-1004\tEthanol 96 %\tRegal Z\t2 \u00D7 2 l\t4 \u00D7 2 l\t",
                                  "\tLabor 2.14\t10 \u00D7 2\t20 \u00D7 2\t",
                                  "\tLabor 2.14\t9 \u00D7 2 kg\t3 \u00D7 2 kg\t"})
            EXPECT_EQ(std::ranges::count_if(
                          liste.CsvDaten,
                          [&](const std::string& z) { return z.find(zeile) != std::string::npos; }),
                      1)
                << zeile << " in\n"
                << alles(liste.CsvDaten);
    }
    std::filesystem::remove(tabellen / "Platz.cds");
    BlattUmgebung u;
    std::ostringstream log;
    core::Logging().set(std::make_shared<core::StreamLogging>(log));
    TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, tabellen);
    (void)pdfSeiten(liste, u, "register-without-places");
    core::Logging().reset();
    EXPECT_EQ(vorkommen(log.str(), "the places of the stock are not checked"), 1) << log.str();
    EXPECT_EQ(vorkommen(log.str(), "holds no such place"), 0) << log.str();
    EXPECT_EQ(vorkommen(log.str(), kNamed[1]), 1) << log.str();
}

TEST_F(Gefahrstoffkataster, AnEmptyStockTablePrintsHeaderAndFooterOnly)
{
    BlattUmgebung u;
    TGefahrstoffkatasterOutput liste(&u.e.settings, layout::test::kLieferung, lokal());
    auto bestand = liste.MyPlaetzeModule.BestandTabelle();
    ASSERT_TRUE(bestand) << bestand.error();
    while (!(*bestand)->isEmpty()) {
        (*bestand)->first();
        (*bestand)->remove();
    }
    const auto seiten = pdfSeiten(liste, u, "register");
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_GE(vorkommen(seiten[0], "Dangerous Substances Registry"), 1);
    EXPECT_GE(vorkommen(seiten[0], "printed by"), 1);
    EXPECT_EQ(vorkommen(seiten[0], "NC-"), 0);
}

} // namespace
} // namespace documents
