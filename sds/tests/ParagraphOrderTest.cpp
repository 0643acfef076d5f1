#include "sds/ParagraphOrder.h"

#include "sds/NationalKinds.h"

#include "sds/tests/OrderTableOf.h"
#include "sds/tests/SdbParPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sds {
namespace {

using enum TSdbPar;

using test::tableOf;

std::vector<TSdbPar> slice(std::span<const TSdbPar> pars, std::size_t from, std::size_t to)
{
    return {pars.begin() + static_cast<std::ptrdiff_t>(from),
            pars.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::size_t liveCount(std::span<const TSdbPar> pars)
{
    return static_cast<std::size_t>(std::find(pars.begin(), pars.end(), spEnde) - pars.begin());
}

// The national block of an order: the kinds between spVorschrStart and the
// first spVorschrEnde after it.
std::vector<TSdbPar> nationalBlock(const TSdbPars& order, const SdbOrderTable& table)
{
    const auto begin = order.begin() + static_cast<std::ptrdiff_t>(table.vorschrStart) + 1;
    return {begin, std::find(begin, order.end(), spVorschrEnde)};
}

// Section 16 and the annexes of a table, as they must follow the block.
std::vector<TSdbPar> section16(const SdbOrderTable& table)
{
    return slice(table.pars, table.reserveEnd, liveCount(table.pars));
}

TEST(BuildParagraphOrder, WithoutCountriesTheBlockIsOnlyTheClosingKind)
{
    const SdbOrderTable& table = tableOf('G');
    const TSdbPars order = buildParagraphOrder(table, {}, 0, 'G');

    ASSERT_EQ(order.size(), kSdbParCount);
    EXPECT_EQ(slice(order, 0, table.vorschrStart + 1),
              slice(table.pars, 0, table.vorschrStart + 1));
    EXPECT_EQ(order[table.vorschrStart + 1], spVorschrSonst);
    const std::vector<TSdbPar> rest = slice(order, table.vorschrStart + 2, table.reserveEnd);
    EXPECT_TRUE(
        std::all_of(rest.begin(), rest.end(), [](TSdbPar k) { return k == spVorschrEnde; }));
    EXPECT_EQ(slice(order, table.reserveEnd, kSdbParCount),
              slice(table.pars, table.reserveEnd, kSdbParCount));
}

TEST(BuildParagraphOrder, CountriesFollowInListOrderWithTheirRole)
{
    const SdbOrderTable& table = tableOf('A');
    const std::vector<std::string> countries = {"US", "DE", "XX", "EU", "DE"};
    const TSdbPars order = buildParagraphOrder(table, countries, 2, 'A');

    // clang-format off
    const std::vector<TSdbPar> expected = {
        spVorschrUsFederal, spVorschrUsFederal2, spVorschrUsFederal3,           // US, own
        spVorschrUsState, spVorschrUsState2, spVorschrUsState3,
        spVorschrDLgk, spVorschrDWgk, spVorschrDStoerfall, spVorschrDTaLuft,    // DE, own
        spVorschrDBeschaeftigung, spVorschrDSchutzstufe, spVorschrDSonstiges,
        spVorschrUsEu, spZoll,                                                  // EU, further
        spVorschrDLgk, spVorschrDWgk, spVorschrDStoerfall,                      // DE, further
        spVorschrDBeschaeftigung, spVorschrDSonstiges,
        spVorschrSonst};
    // clang-format on
    EXPECT_EQ(nationalBlock(order, table), expected);
    EXPECT_EQ(order.size(), kSdbParCount);
    EXPECT_EQ(slice(order, table.reserveEnd, liveCount(order)), section16(table));
}

// 29 kinds fill a 29-place block exactly; more take the reserve, which prints
// nothing, so the table's positions after the reserve stay as they were.
TEST(BuildParagraphOrder, KindsBeyondTheBlockTakeTheReserveFirst)
{
    const SdbOrderTable& table = tableOf('2'); // 29-place block, 17 reserve places
    struct Case {
        std::size_t countries;  // one kind each
        std::size_t endMarkers; // spVorschrEnde left between the block and section 16
    };
    constexpr Case kCases[] = {{0, 46}, {28, 18}, {29, 17}, {30, 16}, {45, 1}, {46, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.countries);
        const std::vector<std::string> countries(c.countries, "FR");
        const TSdbPars order = buildParagraphOrder(table, countries, 1, '2');

        ASSERT_EQ(order.size(), kSdbParCount);
        const std::size_t sonst = table.vorschrStart + 1 + c.countries;
        const std::vector<TSdbPar> block = slice(order, table.vorschrStart + 1, sonst);
        EXPECT_EQ(block, std::vector<TSdbPar>(c.countries, spVorschrFr));
        EXPECT_EQ(order[sonst], spVorschrSonst);
        EXPECT_EQ(slice(order, sonst + 1, table.reserveEnd),
                  std::vector<TSdbPar>(c.endMarkers, spVorschrEnde));
        EXPECT_EQ(slice(order, table.reserveEnd, kSdbParCount),
                  slice(table.pars, table.reserveEnd, kSdbParCount));
    }
}

// A fixed order of kSdbParCount entries would lose section 16 here; the order
// grows instead and keeps every kind.
TEST(BuildParagraphOrder, ManyCountriesGrowTheOrderAndLoseNothing)
{
    const SdbOrderTable& table = tableOf('M'); // 15-place block, 22 reserve places
    std::vector<std::string> countries;
    for (int i = 0; i < 30; ++i) {
        countries.insert(countries.end(), {"US", "DE", "JP", "KR", "EU"});
    }
    const TSdbPars order = buildParagraphOrder(table, countries, 5, 'M');

    std::vector<TSdbPar> kinds;
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const TSdbPars own = nationalKinds(countries[i], i < 5, 'M');
        kinds.insert(kinds.end(), own.begin(), own.end());
    }
    kinds.push_back(spVorschrSonst);
    ASSERT_GT(kinds.size(), kSdbParCount);

    EXPECT_EQ(slice(order, 0, table.vorschrStart + 1),
              slice(table.pars, 0, table.vorschrStart + 1));
    const std::size_t blockEnd = table.vorschrStart + 1 + kinds.size();
    EXPECT_EQ(slice(order, table.vorschrStart + 1, blockEnd), kinds);
    const std::vector<TSdbPar> tail = section16(table);
    EXPECT_EQ(slice(order, blockEnd, blockEnd + tail.size()), tail);
    EXPECT_EQ(order.size(), blockEnd + tail.size() + 1);
    EXPECT_EQ(order.back(), spEnde);
}

TEST(BuildParagraphOrder, GrowthPastTheTableKeepsOnlyTheSpareEndMarkers)
{
    const SdbOrderTable& table = tableOf('G');
    // Ten kinds more than the block and the reserve hold: the spare spEnde
    // entries absorb the growth, so the order keeps the table's length.
    const std::size_t room = table.reserveEnd - table.vorschrStart - 2;
    const std::vector<std::string> countries(room + 10, "IT");
    const TSdbPars order = buildParagraphOrder(table, countries, 1, 'G');

    ASSERT_EQ(order.size(), kSdbParCount);
    EXPECT_EQ(std::count(order.begin(), order.end(), spVorschrIt),
              static_cast<std::ptrdiff_t>(room + 10));
    const std::size_t sonst = table.vorschrStart + 1 + room + 10;
    EXPECT_EQ(order[sonst], spVorschrSonst);
    const std::vector<TSdbPar> tail = section16(table);
    EXPECT_EQ(slice(order, sonst + 1, sonst + 1 + tail.size()), tail);
    EXPECT_EQ(order.back(), spEnde);
}

} // namespace
} // namespace sds
