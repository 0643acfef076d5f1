#include "sds/abschnitt1/tests/Abschnitt1Blatt.h"

#include "layout/tests/XmlTabelleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sds {
namespace {

using test::Abschnitt1Sheet;
using test::Abschnitt1Test;
using test::finde;

TEST_F(Abschnitt1Test, PlainOtherIdentificationIsOneFieldLineUnderThePendingLabel)
{
    struct Fall {
        char typ;
        bool label; // the label, too wide for its column, stands on the line above
    };
    for (const Fall& f : {Fall{'S', true}, Fall{'2', false}}) {
        SCOPED_TRACE(std::string(1, f.typ));
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().SonstigesProdukt = "Article 4711, drum 200 l";
        Abschnitt1Sheet blatt(&u.e.settings, test::klasseFuer(f.typ));
        const auto zeilen = abschnitt1(blatt, daten);
        const auto text = finde(zeilen, "Article 4711, drum 200 l");
        ASSERT_TRUE(text);
        EXPECT_EQ(layout::test::anzahl(zeilen, "Article 4711"), 1);
        const auto label = finde(zeilen, "Other means of identification:");
        EXPECT_EQ(label.has_value(), f.label);
        if (label) {
            EXPECT_LT(label->y, text->y);
        }
    }
}

// A table of other identifiers: a header row and AZeilen records of one row each.
std::string artikelTabelle(int AZeilen)
{
    using layout::test::zeile;
    std::string zeilen = zeile("header", {"Article", "Pack"});
    for (int i = 1; i <= AZeilen; ++i)
        zeilen += zeile("row", {"ART-" + std::to_string(1000 + i), "Drum " + std::to_string(i)});
    return layout::test::tabelle(R"(cols="2")", zeilen);
}

TEST_F(Abschnitt1Test, LongIdentifierTableContinuesOnTheNextPagesAtTheLayoutRows)
{
    constexpr int kZeilen = 160;
    auto daten = kopie("NC-1001", "en-GB");
    daten->KundenDaten().SonstigesProdukt = artikelTabelle(kZeilen);
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbEu2020Output);
    const auto zeilen = abschnitt1(blatt, daten);
    ASSERT_TRUE(blatt.Tabellen().ArtikelBezeichnungTabelle.IstTabelle());
    EXPECT_GT(u.e.out.MaxPage(), 1);

    // Every record is printed exactly once and in order, although the print pass breaks the
    // table in pieces on several pages.
    std::vector<std::string> gedruckt;
    for (const test::GezeichneterText& t : test::texte(zeilen)) {
        if (t.text.starts_with("ART-"))
            gedruckt.push_back(t.text);
    }
    ASSERT_EQ(gedruckt.size(), static_cast<std::size_t>(kZeilen));
    for (int i = 1; i <= kZeilen; ++i)
        EXPECT_EQ(gedruckt[static_cast<std::size_t>(i - 1)], "ART-" + std::to_string(1000 + i));
    // The pieces recorded where each page ended in the layout pass.
    EXPECT_GT(blatt.Tabellen().TabSonstProdukt.zeile(2), 1);
    EXPECT_LE(blatt.Tabellen().TabSonstProdukt.zeile(2), kZeilen);
    // The header row repeats on each page the table reaches.
    EXPECT_GE(layout::test::anzahl(zeilen, "\"Article\""), 2);
    // The text goes to the table printer only, never as a field line.
    EXPECT_FALSE(layout::test::enthaelt(zeilen, "<table"));
}

} // namespace
} // namespace sds
