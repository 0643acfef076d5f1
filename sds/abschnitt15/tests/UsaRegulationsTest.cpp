#include "sds/abschnitt15/tests/NationalCase.h"
#include "sds/abschnitt15/tests/RegulationTableTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono_literals;
using std::chrono::February;
using std::chrono::January;
using std::chrono::March;
using test::NationalCase;
using K = productdata::TKundenStammdaten;

const std::string kFederal = "National regulations - U.S. Federal Regulations";
const std::string kState = "National regulations - U.S. State Regulations";
const std::string kProp65 = "California Proposition 65: not listed";

class UsaRegulations : public test::NationalSheet {
protected:
    void TearDown() override
    {
        magic("");
        test::NationalSheet::TearDown();
    }
};

TEST_F(UsaRegulations, FederalAndStateRegulationsPrintAsTablesOrText)
{
    const std::string table = test::regulationTable(3, "TSCA section");
    const std::vector<NationalCase> cases = {
        {"USA own: federal table, state text",
         'a',
         {"US"},
         1,
         2024y / January / 10d,
         [&](K& d) {
             d.UsVorschriften = table;
             d.UsaStateVorschriften = kProp65;
         },
         {"TSCA section 1", "TSCA section 3"},
         {},
         {{kState, kProp65}},
         {{kFederal, 1}, {"TSCA section 2", 1}}},
        {"USA further: the short federal form only",
         'G',
         {"DE", "US"},
         1,
         2024y / January / 10d,
         [&](K& d) {
             d.UsVorschriften = table;
             d.UsaStateVorschriften = kProp65;
         },
         {kFederal, "TSCA section 1"},
         {kState, kProp65}},
        {"federal text that is no table",
         'a',
         {"US"},
         1,
         2024y / January / 10d,
         [](K& d) {
             d.UsVorschriften = "TSCA: listed on the inventory";
             d.UsaStateVorschriften.clear();
         },
         {},
         {kState},
         {{kFederal, "TSCA: listed on the inventory"}}},
        {"USA with the EU as further country, list number",
         'A',
         {"US", "EU"},
         1,
         2020y / March / 1d,
         [](K& d) { d.EgNummer = "700-123-4"; },
         {"National regulations - EU Member States"},
         {"EC-number:"},
         {{"List number:", "700-123-4"}}},
        {"USA with the EU as further country before March 2020",
         'A',
         {"US", "EU"},
         1,
         2020y / February / 29d,
         [](K& d) { d.EgNummer = "700-123-4"; },
         {},
         {"List number:"},
         {{"EC-number:", "700-123-4"}}},
        {"USA with the EU as further country, EC number",
         'A',
         {"US", "EU"},
         1,
         2024y / January / 10d,
         [](K& d) { d.EgNummer = "200-662-2"; },
         {},
         {"List number:"},
         {{"EC-number:", "200-662-2"}}},
    };
    for (const NationalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = sectionFor(record(c.sdbTyp, c.countries, c.own, c.edited, c.change));
        test::expectSection(texts, c);
    }
}

TEST_F(UsaRegulations, ArticlesKeepTheirTablesOffTheSheetWithMagicU)
{
    magic("U");
    const std::string table = test::regulationTable(3, "TSCA section");
    const auto mitTabellen = sectionFor(record('a', {"US"}, 1, 2024y / January / 10d, [&](K& d) {
        d.ProduktArt = 'e';
        d.UsVorschriften = table;
        d.UsaStateVorschriften = test::regulationTable(2, "State list");
    }));
    EXPECT_FALSE(test::hasText(mitTabellen, kFederal));
    EXPECT_FALSE(test::hasText(mitTabellen, kState));
    EXPECT_FALSE(test::hasText(mitTabellen, "TSCA section 1"));

    const auto mitText = sectionFor(record('a', {"US"}, 1, 2024y / January / 10d, [](K& d) {
        d.ProduktArt = 'e';
        d.UsVorschriften = "Article under TSCA section 6(h)";
        d.UsaStateVorschriften.clear();
    }));
    EXPECT_TRUE(test::followedBy(mitText, kFederal, "Article under TSCA section 6(h)"));

    // A product that is no article prints its tables under the same setting.
    const auto produkt = sectionFor(record('a', {"US"}, 1, 2024y / January / 10d, [&](K& d) {
        d.ProduktArt = 'n';
        d.UsVorschriften = table;
    }));
    EXPECT_TRUE(test::hasText(produkt, "TSCA section 1"));
}

// Each drawn text that begins with APrefix and a number, counted per number.
std::vector<int> rowsDrawn(const std::vector<std::string>& ATexts, const std::string& APrefix,
                           int ARows)
{
    std::vector<int> count(static_cast<std::size_t>(ARows) + 1, 0);
    for (const std::string& text : ATexts) {
        if (!text.starts_with(APrefix + " "))
            continue;
        const int n = std::stoi(text.substr(APrefix.size() + 1));
        if (n >= 1 && n <= ARows)
            ++count[static_cast<std::size_t>(n)];
    }
    return count;
}

struct LongTableCase {
    const char* name;
    char sdbTyp;
    std::vector<std::string> countries;
    void (*setzen)(K&, const std::string&);
};

TEST_F(UsaRegulations, TablesLongerThanThreePagesLoseNoRow)
{
    constexpr int kRows = 260;
    const LongTableCase cases[] = {
        {"US federal", 'a', {"US"}, [](K& d, const std::string& t) { d.UsVorschriften = t; }},
        {"US state", 'a', {"US"},
         [](K& d, const std::string& t) { d.UsaStateVorschriften = t; }},
        {"US short federal", 'G', {"DE", "US"},
         [](K& d, const std::string& t) { d.UsVorschriften = t; }},
        {"Canada", 'G', {"CA"}, [](K& d, const std::string& t) { d.CaVorschriften = t; }},
        {"Japan", 'G', {"JP"}, [](K& d, const std::string& t) { d.JpVorschriften = t; }},
        {"New Zealand", 'G', {"NZ"}, [](K& d, const std::string& t) { d.NzVorschriften = t; }},
    };
    const std::string table = test::regulationTable(kRows, "Listed substance");
    for (const LongTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto zeilen = print(record(c.sdbTyp, c.countries, 1, 2024y / January / 10d,
                                         [&](K& d) {
                                             d.UsVorschriften.clear();
                                             d.UsaStateVorschriften.clear();
                                             c.setzen(d, table);
                                         }));
        EXPECT_GT(u.e.out.MaxSheet(), 5);
        const auto count = rowsDrawn(section15(zeilen), "Listed substance", kRows);
        for (int n = 1; n <= kRows; ++n)
            EXPECT_EQ(count[static_cast<std::size_t>(n)], 1) << "row " << n;
        EXPECT_EQ(log().find("Layoutfehler"), std::string::npos);
    }
}

// The bounding box of the polygons drawn in section 15: the NFPA diamond.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
};

Box polygonBox(const std::vector<std::string>& ACalls)
{
    Box box;
    for (const std::string& call : ACalls) {
        if (!call.starts_with("polygon "))
            continue;
        std::istringstream in(call.substr(8));
        std::string punkt;
        while (in >> punkt && punkt.find(',') != std::string::npos) {
            const int x = std::stoi(punkt.substr(0, punkt.find(',')));
            const int y = std::stoi(punkt.substr(punkt.find(',') + 1));
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

void acetoneRatings(K& d)
{
    d.UsaNfpa = "NFPA 704: health 1, flammability 3, instability 0";
    d.UsaHmis = "HMIS: health 2, flammability 3, physical hazard 0, PPE H";
    d.DiamantBlau = "1";
    d.DiamantRot = "3";
    d.DiamantGelb = "0";
    d.DiamantWeiss.clear();
    d.HmisHealth = "2";
    d.HmisFlammability = "3";
    d.HmisPhysical = "0";
    d.HmisProtection = "H";
}

struct RatingCase {
    const char* name;
    std::vector<std::string> countries;
    std::size_t own;
    std::chrono::year_month_day edited;
    void (*change)(K&);
    bool diamond;
    bool hmis;
    bool texts;
};

TEST_F(UsaRegulations, RatingBlockDrawsOnlyWhatItsValuesAllow)
{
    const RatingCase cases[] = {
        {"all values", {"US"}, 1, 2024y / January / 10d, [](K&) {}, true, true, true},
        {"no diamond without its yellow field", {"US"}, 1, 2024y / January / 10d,
         [](K& d) { d.DiamantGelb.clear(); }, false, true, true},
        {"no HMIS block without its physical hazard", {"US"}, 1, 2024y / January / 10d,
         [](K& d) { d.HmisPhysical.clear(); }, true, false, true},
        {"no block without its texts", {"US"}, 1, 2024y / January / 10d,
         [](K& d) {
             d.UsaNfpa.clear();
             d.UsaHmis.clear();
         },
         false, false, false},
        {"Brazil first on 16 January 2020", {"BR", "US"}, 1, 2020y / January / 16d, [](K&) {},
         true, true, true},
        {"Brazil first on 17 January 2020", {"BR", "US"}, 1, 2020y / January / 17d, [](K&) {},
         false, false, false},
        {"Brazil as second own country", {"US", "BR"}, 2, 2024y / January / 10d, [](K&) {}, true,
         true, true},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto zeilen = print(record('a', c.countries, c.own, c.edited, [&](K& d) {
            acetoneRatings(d);
            c.change(d);
        }));
        const auto calls = section15Calls(zeilen);
        const auto texts = section15(zeilen);
        EXPECT_EQ(!polygonBox(calls).empty(), c.diamond);
        EXPECT_EQ(test::hasText(texts, "HEALTH"), c.hmis);
        EXPECT_EQ(test::hasText(texts, "Hazard rating systems:"), c.texts);
        EXPECT_EQ(test::countStarting(texts, "NFPA 704: health 1"), c.texts ? 1 : 0);
    }
}

TEST_F(UsaRegulations, DiamondEdgeShrinksWithThePagesOnASheet)
{
    struct Fall {
        int druckformat;
        int kanteMm;
    };
    for (const Fall fall : {Fall{0, 20}, Fall{2, 10}}) {
        SCOPED_TRACE(fall.druckformat);
        u.e.out.SetDruckformatIndex(fall.druckformat);
        const auto calls = section15Calls(
            print(record('a', {"US"}, 1, 2024y / January / 10d, acetoneRatings)));
        const Box box = polygonBox(calls);
        ASSERT_FALSE(box.empty());
        // The trace engine draws 10 pixels per millimetre.
        EXPECT_EQ(box.right - box.left, fall.kanteMm * 10);
        EXPECT_EQ(box.bottom - box.top, fall.kanteMm * 10);
    }
}

TEST_F(UsaRegulations, UsaFormatHasNoRatingBlockInSectionFifteen)
{
    const auto texts = sectionFor(record('A', {"US"}, 1, 2024y / January / 10d, acetoneRatings));
    EXPECT_FALSE(test::hasText(texts, "Hazard rating systems:"));
}

} // namespace
} // namespace sds
