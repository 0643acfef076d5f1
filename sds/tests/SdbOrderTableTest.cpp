/*
 * Checks the sheet order tables against fixed facts and a data file. Each table is looked up by
 * format code through tableOf, or the whole set is walked through sdbOrderTables(). The tests
 * cover the shared layout of live entries, the regulatory block and its reserve run, the leading
 * and trailing parts as listed by name, which formats hold format-specific kinds, the opener of
 * section 15, and the errors for codes that name no format.
 */
#include "sds/SdbOrderTable.h"

#include "sds/tests/OrderTableOf.h"
#include "sds/tests/SdbParPrinting.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace sds {
namespace {

using enum TSdbPar;

using test::tableOf;

// Answers pars.size() when kind is absent, because std::find then returns end().
std::size_t firstIndexOf(std::span<const TSdbPar> pars, TSdbPar kind)
{
    return static_cast<std::size_t>(std::find(pars.begin(), pars.end(), kind) - pars.begin());
}

// The stated facts of each table: live entries (before the first spEnde), the
// position of spVorschrStart, the placeholders of the national block and the
// length of the reserve run.
TEST(SdbOrderTable, EveryTableHasTheSharedShape)
{
    struct Case {
        char sdbTyp;
        std::string_view name;
        // The counts are traced like this: for 'G', start 157 and 29 placeholders give a reserve
        // beginning at 157 + 29 + 2 = 188 and ending at 188 + 16 = 204. Live entries end at 224.
        std::size_t live, start, placeholders, reserve;
    };
    constexpr Case kCases[] = {
        {'G', "SdbParsGhs", 224, 157, 29, 16},      {'0', "SdbParsEu2010", 239, 168, 29, 17},
        {'5', "SdbParsEu2015", 236, 165, 29, 17},   {'2', "SdbParsEu2020", 239, 168, 29, 17},
        {'3', "SdbParsEu2020v2", 240, 169, 29, 17}, {'g', "SdbParsGb", 236, 165, 29, 17},
        {'t', "SdbParsTr", 235, 164, 29, 17},       {'U', "SdbParsUa", 239, 168, 29, 17},
        {'r', "SdbParsRu", 236, 165, 29, 17},       {'u', "SdbParsRu2025", 221, 150, 29, 17},
        {'A', "SdbParsUs", 206, 146, 15, 22},       {'a', "SdbParsUs2024", 224, 157, 29, 16},
        {'C', "SdbParsCa", 223, 156, 29, 16},       {'B', "SdbParsBr", 224, 157, 29, 16},
        {'M', "SdbParsMx", 204, 145, 15, 22},       {'e', "SdbParsAr", 225, 156, 30, 16},
        {'l', "SdbParsCl", 209, 141, 30, 16},       {'K', "SdbParsKo", 218, 151, 29, 16},
        {'Z', "SdbParsCn", 223, 156, 29, 16},       {'T', "SdbParsTw", 223, 156, 29, 16},
        {'S', "SdbParsSg", 224, 157, 29, 16},       {'V', "SdbParsVn", 219, 152, 29, 16},
    };
    // Makes every table in sdbOrderTables() meet exactly one case, so a newly added table fails
    // here until it is listed.
    ASSERT_EQ(sdbOrderTables().size(), std::size(kCases));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SdbOrderTable& table = tableOf(c.sdbTyp);
        const std::span<const TSdbPar> pars = table.pars;
        ASSERT_EQ(pars.size(), kSdbParCount);
        EXPECT_EQ(table.name, c.name);
        EXPECT_EQ(pars.front(), spAngabenProdukt);

        EXPECT_EQ(std::count(pars.begin(), pars.end(), spVorschrStart), 1);
        EXPECT_EQ(firstIndexOf(pars, spVorschrStart), c.start);
        EXPECT_EQ(table.vorschrStart, c.start);

        const std::size_t reserveBegin = c.start + c.placeholders + 2;
        EXPECT_EQ(table.reserveBegin, reserveBegin);
        EXPECT_EQ(firstIndexOf(pars, spVorschrEnde), reserveBegin);
        EXPECT_EQ(pars[reserveBegin - 1], spVorschrSonst);
        EXPECT_EQ(table.reserveEnd, reserveBegin + c.reserve);
        // Together with the first index at reserveBegin, this count pins spVorschrEnde to exactly
        // the indices reserveBegin up to reserveEnd.
        EXPECT_EQ(std::count(pars.begin(), pars.end(), spVorschrEnde),
                  static_cast<std::ptrdiff_t>(c.reserve))
            << "the reserve run is the only place of spVorschrEnde";

        // Everything from the first spEnde to the end of the array must be spEnde padding.
        const std::size_t live = firstIndexOf(pars, spEnde);
        EXPECT_EQ(live, c.live);
        EXPECT_EQ(pars[live - 1], spAnhang10);
        EXPECT_TRUE(std::all_of(pars.begin() + static_cast<std::ptrdiff_t>(live), pars.end(),
                                [](TSdbPar kind) { return kind == spEnde; }));
        // For 'A' with 206 live entries, this means kSdbParCount is at least 283.
        EXPECT_GE(kSdbParCount - live, 77U);
    }
}

// Each line of the data file holds one part of a table as runs of names.
std::map<std::string, std::vector<TSdbPar>> readNamedParts()
{
    // Maps each printed kind name back to its enumerator so the file can be written by name.
    std::map<std::string, TSdbPar> byName;
    for (std::size_t k = 0; k < kSdbParCount; ++k) {
        const auto kind = static_cast<TSdbPar>(k);
        byName.emplace(sdbParName(kind), kind);
    }
    std::map<std::string, std::vector<TSdbPar>> parts;
    // A missing file only records a failure and leaves the map empty, so the size assertion of the
    // next test then stops it.
    std::ifstream file((testsupport::sourceDir() / "sds/tests/data/order-tables.txt"));
    EXPECT_TRUE(file) << "order-tables.txt is missing";
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // The first three characters are the format code, a space and the part letter. The runs
        // are read from the sixth character on.
        const std::string key = line.substr(0, 3); // "G A"
        // operator[] creates the part on first sight; a second line with the same key appends to
        // it.
        std::vector<TSdbPar>& kinds = parts[key];
        std::istringstream runs(line.substr(5));
        std::string run;
        while (std::getline(runs, run, ',')) {
            std::istringstream words(run);
            std::string first, to, last;
            // A run is a single name or three words, first, a middle word and last. Only the
            // presence of the middle word is checked, and the range is inclusive by enumerator
            // value.
            words >> first >> to >> last;
            // at() throws std::out_of_range on a name that no kind has.
            const TSdbPar from = byName.at(first);
            const TSdbPar upTo = to.empty() ? from : byName.at(last);
            for (auto k = static_cast<unsigned>(from); k <= static_cast<unsigned>(upTo); ++k)
                kinds.push_back(static_cast<TSdbPar>(k));
        }
    }
    return parts;
}

// The kinds before spVorschrStart and after the reserve run, against a list
// written by name rather than by number.
TEST(SdbOrderTable, PartsHoldTheKindsOfTheNamedList)
{
    const auto parts = readNamedParts();
    // Two parts per table, A and C, so each table needs both lines and no stray key may appear.
    ASSERT_EQ(parts.size(), 2 * sdbOrderTables().size());
    for (const SdbOrderTable& table : sdbOrderTables()) {
        SCOPED_TRACE(table.name);
        const auto pars = table.pars;
        const auto live = pars.begin() + static_cast<std::ptrdiff_t>(firstIndexOf(pars, spEnde));
        // Part A is everything before spVorschrStart. Part C runs from the end of the reserve to
        // the first spEnde.
        const std::vector<TSdbPar> partA(
            pars.begin(), pars.begin() + static_cast<std::ptrdiff_t>(table.vorschrStart));
        const std::vector<TSdbPar> partC(
            pars.begin() + static_cast<std::ptrdiff_t>(table.reserveEnd), live);
        EXPECT_EQ(partA, parts.at(std::string(1, table.sdbTyp) + " A"));
        EXPECT_EQ(partC, parts.at(std::string(1, table.sdbTyp) + " C"));
    }
}

// Kinds that only some formats know, and the formats whose sections 1 to 16
// hold them.
TEST(SdbOrderTable, FormatSpecificKindsStandInTheirFormatsOnly)
{
    struct Case {
        TSdbPar kind;
        std::string_view codes;
    };
    constexpr Case kCases[] = {
        {spKennzGhsSymbole, "G0523gtUruaCBMelKZTSV"},
        {spKennzGhsH, "G0523gtUruaCBMelKZTSV"},
        {spKennzGhsP, "G0523gtUruaCBMelKZTSV"},
        {spKennzeichnung, "0"},
        {spKennzR, "0"},
        {spKennzS, "0"},
        {spVorschrEuKennzEtikett, "0523gtUru"},
        {spVorschrGhsKennzEtikett, "GaCBeZS"},
        {spVorschrChileNfpa, "l"},
        {spEinstufungChile, "l"},
        {spInhaltsstoffeProz, "T"},
        {spEHSelbstschutz, "T"},
        {spLoeschMethoden, "T"},
        {spGrenztab0, "T"},
        {spHazardsAppearance, "A"},
        {spHazardsEnvironment, "A"},
        {spKennzUsa, "A"},
        {spCSA, "0523gtUru"},
        {spVorschrEuKennzKleinmenge, ""},
        {spVorschrUsEu, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(sdbParName(c.kind));
        for (const SdbOrderTable& table : sdbOrderTables()) {
            // Only live entries are searched. An empty codes string means no table may hold the
            // kind.
            const auto live = table.pars.first(firstIndexOf(table.pars, spEnde));
            const bool holds = std::find(live.begin(), live.end(), c.kind) != live.end();
            EXPECT_EQ(holds, c.codes.find(table.sdbTyp) != std::string_view::npos) << table.name;
        }
    }
}

// The kind before spVorschrStart sets the chapter heading of section 15.
TEST(SdbOrderTable, Section15OpensWithTheLabellingChapterKind)
{
    for (const SdbOrderTable& table : sdbOrderTables()) {
        SCOPED_TRACE(table.name);
        // Only the 'A' table opens section 15 with spKennzUsa; every other table uses
        // spKennzGefbestimmend.
        const TSdbPar opener = table.sdbTyp == 'A' ? spKennzUsa : spKennzGefbestimmend;
        EXPECT_EQ(table.pars[table.vorschrStart - 1], opener);
    }
}

// Printable codes are quoted in the message. Others show as # and their unsigned value, so '\xc3'
// reads #195 rather than a negative number, and '\0' has its own empty message.
TEST(SdbOrderTable, CodesThatNameNoFormatAreErrors)
{
    struct Case {
        char sdbTyp;
        std::string_view error;
    };
    constexpr Case kCases[] = {
        {'\0', "sheet format code is empty"},
        {'1', "sheet format code '1' names no format"},
        {'X', "sheet format code 'X' names no format"},
        {'k', "sheet format code 'k' names no format"},
        {'\x01', "sheet format code #1 names no format"},
        {'\xc3', "sheet format code #195 names no format"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.error);
        const auto table = orderTableFor(c.sdbTyp);
        ASSERT_FALSE(table.ok());
        EXPECT_EQ(table.error(), c.error);
    }
}

} // namespace
} // namespace sds
