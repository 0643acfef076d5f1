#include "sds/abschnitt15/RegulationTables.h"

#include "sds/abschnitt15/tests/NationalSheet.h"
#include "sds/abschnitt15/tests/RegulationTableTexts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace sds {
namespace {

using namespace std::chrono_literals;
using std::chrono::January;
using K = productdata::TKundenStammdaten;

// Three rules tell a table text from plain text: Canada, Japan and New Zealand take 59
// characters that begin with "<?"; the USA take a text that reads as a table; the acronym list
// of section 16 takes any text that begins with "<?".
struct RuleCase {
    const char* name;
    RegulationTable table;
    std::string text;
    bool isTable;
};

TEST(TableTextRules, RegulationTextsCountAsTablesByTheirCountrysRule)
{
    const std::string kurz = "<?" + std::string(56, 'x');
    const std::string lang = "<?" + std::string(57, 'x');
    const std::string keineTabelle =
        "<?xml version=\"1.0\"?><list><item>TSCA inventory: listed</item></list>";
    const std::string tabelle = test::regulationTable(1, "TSCA");
    const RuleCase cases[] = {
        {"Canada, 58 characters", RegulationTable::ca, kurz, false},
        {"Canada, 59 characters", RegulationTable::ca, lang, true},
        {"Japan, XML that is no table", RegulationTable::jp, keineTabelle, true},
        {"New Zealand, a table", RegulationTable::nz, tabelle, true},
        {"USA, 59 characters that are no XML", RegulationTable::usFederal, lang, false},
        {"USA, XML that is no table", RegulationTable::usState, keineTabelle, false},
        {"USA, a table", RegulationTable::usShort, tabelle, true},
        {"USA, plain text", RegulationTable::usFederal, "TSCA: listed", false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        K d;
        d.CaVorschriften = d.JpVorschriften = d.NzVorschriften = c.text;
        d.UsVorschriften = d.UsaStateVorschriften = c.text;
        EXPECT_EQ(isRegulationTable(c.table, d), c.isTable);
    }
}

class TableTextRulesOnSheet : public test::NationalSheet {};

TEST_F(TableTextRulesOnSheet, AcronymListBeginningWithTheDeclarationMarkGoesToTheTablePrinter)
{
    for (const bool mitMarke : {false, true}) {
        SCOPED_TRACE(mitMarke);
        const std::string text = std::string(mitMarke ? "<?" : "") + "PBT: persistent";
        const auto zeilen =
            print(record('2', {"DE", "EU"}, 2, 2024y / January / 10d,
                         [&](K& d) { d.Akronyme = text; }, "en-GB"));
        // A short text taken for a table is no table the printer can lay out: it prints nothing.
        EXPECT_EQ(layout::test::enthaelt(zeilen, text), !mitMarke);
    }
}

} // namespace
} // namespace sds
