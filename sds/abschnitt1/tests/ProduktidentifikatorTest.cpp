#include "sds/abschnitt1/tests/Abschnitt1Blatt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sds {
namespace {

using test::Abschnitt1Sheet;
using test::Abschnitt1Test;
using test::finde;

// The font selected last before the first drawing of the text; empty when there is none.
std::string fontVon(const std::vector<std::string>& alle, const std::string& text)
{
    std::string font;
    for (const std::string& zeile : alle) {
        if (zeile.starts_with("font "))
            font = zeile;
        else if (zeile.starts_with("text ") && zeile.ends_with("\"" + text + "\""))
            return font;
    }
    return {};
}

TEST_F(Abschnitt1Test, TradeNameLeadsTheFurtherNamesOfTheProduct)
{
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    const auto zeilen = abschnitt1(blatt, kopie("NC-1001", "en-GB"));
    EXPECT_TRUE(test::stehtNebeneinander(zeilen, "Trade name:", "Acetone"));
    const auto name = finde(zeilen, "Acetone");
    ASSERT_TRUE(name);
    const auto iupac = finde(zeilen, "Propan-2-one");
    const auto synonym = finde(zeilen, "Dimethyl ketone");
    ASSERT_TRUE(iupac && synonym);
    EXPECT_EQ(iupac->x, name->x);
    EXPECT_LT(name->y, iupac->y);
    EXPECT_LT(iupac->y, synonym->y);
    // The trade name is not repeated among the further names.
    EXPECT_EQ(layout::test::anzahl(zeilen, "\"Acetone\""), 1);
}

TEST_F(Abschnitt1Test, HeaderNameOfTheCallerShowsWithoutTheRecordsNames)
{
    // Magic "E" keeps a header name set before the record: the record's names are not its
    // synonyms then.
    setzeOption("Magic", "E");
    Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbGbOutput);
    blatt.KopfName = "Nordhalde Solvent A";
    const auto zeilen = abschnitt1(blatt, kopie("NC-1001", "en-GB"));
    EXPECT_TRUE(finde(zeilen, "Nordhalde Solvent A"));
    EXPECT_FALSE(finde(zeilen, "Acetone"));
    EXPECT_FALSE(finde(zeilen, "Propan-2-one"));
}

TEST_F(Abschnitt1Test, TradeNameInCapitalsFollowsTheRecordsLanguage)
{
    setzeOption("TradeNameUppercase", "1");
    struct Fall {
        const char* locale;
        const char* name;
        const char* gross;
    };
    for (const Fall& f : {Fall{"de-DE", "Straßenmarkierung weiß", "STRASSENMARKIERUNG WEISS"},
                          Fall{"tr-TR", "İnceltici bileşik", "İNCELTİCİ BİLEŞİK"}}) {
        SCOPED_TRACE(f.locale);
        auto daten = kopie("NC-1001", "de-DE");
        daten->KundenDaten().IsoLocale = f.locale;
        daten->KundenDaten().Stoffnamen.front().Stoffname = f.name;
        Abschnitt1Sheet blatt(&u.e.settings, SdbClass::TSdbEu2020Output);
        const auto zeilen = abschnitt1(blatt, daten);
        EXPECT_TRUE(finde(zeilen, f.gross));
        EXPECT_FALSE(finde(zeilen, f.name));
    }
}

TEST_F(Abschnitt1Test, ReachNumberShowsInTheEuropeanFormatsLargeWhenAsked)
{
    struct Fall {
        char typ;
        const char* reachLarge;
        bool gezeigt;
        bool gross;
    };
    for (const Fall& f :
         {Fall{'2', "0", true, false}, Fall{'U', "1", true, true}, Fall{'u', "0", true, false},
          Fall{'G', "1", false, false}, Fall{'A', "0", false, false}}) {
        SCOPED_TRACE(std::string(1, f.typ) + f.reachLarge);
        setzeOption("ReachLarge", f.reachLarge);
        auto daten = kopie("NC-1001", "en-GB");
        daten->KundenDaten().SdbTyp = f.typ;
        daten->KundenDaten().ReachNummer = "01-2119471330-49-XXXX";
        Abschnitt1Sheet blatt(&u.e.settings, test::klasseFuer(f.typ));
        const std::size_t vorher = u.e.canvas.lines().size();
        const auto zeilen = abschnitt1(blatt, daten);
        const std::vector<std::string> alle(u.e.canvas.lines().begin() +
                                                static_cast<std::ptrdiff_t>(vorher),
                                            u.e.canvas.lines().end());
        const std::string nummer = daten->KundenDaten().ReachNummer;
        ASSERT_FALSE(nummer.empty());
        EXPECT_EQ(finde(zeilen, "REACH registration No.:").has_value(), f.gezeigt);
        EXPECT_EQ(finde(zeilen, nummer).has_value(), f.gezeigt);
        if (!f.gezeigt)
            continue;
        EXPECT_TRUE(test::stehtNebeneinander(zeilen, "REACH registration No.:", nummer));
        const std::string inhaltFont = fontVon(alle, "Propan-2-one");
        EXPECT_EQ(fontVon(alle, nummer) != inhaltFont, f.gross) << fontVon(alle, nummer);
        EXPECT_EQ(fontVon(alle, "REACH registration No.:") != fontVon(alle, "Trade name:"),
                  f.gross);
    }
}

} // namespace
} // namespace sds
