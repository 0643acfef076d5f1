#include "ListenTestSupport.h"

#include "documents/lists/TGefahrstoffkatasterOutput.h"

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
    for (const char* teil : {"Gefahrstoffkataster", "4 * 2,5 l", "10 l", "20 l", "6 * 500 ml",
                             "Möglichkeit gefährlicher Reaktionen"})
        EXPECT_GE(vorkommen(text, teil), 1) << teil << " in\n" << text;
    // The text layer may drop the blank between a short number and its unit.
    for (const std::string summe : {"3", "5"})
        EXPECT_GE(vorkommen(text, summe + " l") + vorkommen(text, summe + "l"), 1) << summe;
    EXPECT_EQ(vorkommen(text, "NC-1001"), 2);
    // The column holds the hazardous reactions only, and is headed so.
    EXPECT_EQ(vorkommen(text, "Hazard Symbols"), 0);
    EXPECT_EQ(vorkommen(text, "R phrases"), 0);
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
        return zeile.starts_with(
            "de-DE\tNC-1001\tAceton\tLösemittelschrank\t4 * 2,5 l\t8 * 2,5 l\t");
    })) << alles(liste.CsvDaten);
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
