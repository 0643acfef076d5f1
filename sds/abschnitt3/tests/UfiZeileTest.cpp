/*
 * Runs a table of cases through ufiZeileGilt, which decides whether the UFI line is printed under
 * two rules, UfiRegel::standard and UfiRegel::weit. Each case gives a format code, the UfiSdb
 * letters, the Magic "u" flag, the first main country and whether the sheet was edited from
 * 2022-02-20, together with the answer expected under each rule. The table expects letters in
 * UfiSdb to decide before Magic and the format. A lower-case letter suppresses the line, for every
 * country with "e" and for its own country with "g" or "c". An upper-case letter forces it, and
 * suppression wins over forcing. Formats V, 0, t, G and no code are expected never to print the
 * line.
 */
#include "sds/abschnitt3/UfiZeile.h"

#include <gtest/gtest.h>

#include <string_view>

namespace sds {
namespace {

// One case: the inputs of a UfiLage followed by the answers expected from both rules.
struct UfiFall {
    std::string_view name;
    char sdbTyp;
    std::string_view ufiSdb;
    bool magicU;
    std::string_view erstesHauptland;
    bool ab20220220;
    bool standard; // spIdentifikation
    bool weit;     // spIdentifikation1
};

// clang-format off
constexpr UfiFall kUfiFaelle[] = {
    // name, format, UfiSdb, Magic "u", first main country, edited from 2022-02-20,
    // printed by spIdentifikation, printed by spIdentifikation1
    {"eu 2020 always", '2', "", false, "DE", false, true, true},
    {"eu 2020 v2 always", '3', "", false, "DE", false, true, true},
    {"ukraine always", 'U', "", false, "UA", false, true, true},
    {"eu 2015 without gb", '5', "", false, "DE", true, false, false},
    {"eu 2015 magic u", '5', "", true, "DE", false, true, true},
    {"eu 2015 gb from 2022-02-20", '5', "", false, "GB", true, false, true},
    {"eu 2015 gb before 2022-02-20", '5', "", false, "GB", false, false, false},
    {"great britain from 2022-02-20", 'g', "", false, "GB", true, false, true},
    {"russia gb from 2022-02-20", 'r', "", false, "GB", true, false, true},
    {"russia 2025 gb from 2022-02-20", 'u', "", false, "GB", true, false, true},
    {"e suppresses despite magic u", '2', "e", true, "DE", true, false, false},
    {"e suppresses every ufi format", 'g', "e", true, "GB", true, false, false},
    {"g suppresses for gb", '2', "g", false, "GB", true, false, false},
    {"g leaves other countries", '2', "g", false, "DE", true, true, true},
    {"c suppresses for ch", '3', "c", false, "CH", true, false, false},
    {"G forces for gb", '5', "G", false, "GB", false, true, true},
    {"G leaves other countries", '5', "G", false, "DE", false, false, false},
    {"C forces for ch", '5', "C", false, "CH", false, true, true},
    {"E forces everywhere", '5', "E", false, "DE", false, true, true},
    {"suppressing wins over forcing", '5', "eE", true, "DE", true, false, false},
    {"g before E for gb", '5', "gE", false, "GB", true, false, false},
    {"g then E elsewhere", '5', "gE", false, "DE", false, true, true},
    {"vietnam knows no ufi", 'V', "E", true, "VN", true, false, false},
    {"eu 2010 knows no ufi", '0', "E", true, "DE", true, false, false},
    {"turkey knows no ufi", 't', "E", true, "TR", true, false, false},
    {"ghs knows no ufi", 'G', "E", true, "GB", true, false, false},
    {"no format code", '\0', "E", true, "DE", true, false, false},
};
// clang-format on

TEST(UfiZeile, LettersOfUfiSdbMagicAndFormatDecideInTheirOrder)
{
    for (const UfiFall& fall : kUfiFaelle) {
        SCOPED_TRACE(fall.name);
        // The braces fill UfiLage in field order, so this list must follow the order of UfiLage's
        // own fields.
        const UfiLage lage{fall.sdbTyp, fall.ufiSdb, fall.magicU, fall.erstesHauptland,
                           fall.ab20220220};
        // Both rules judge the same lage, and they may disagree. For example, formats 5, g, r and
        // u with GB edited from 2022-02-20 expect false under standard but true under weit.
        EXPECT_EQ(ufiZeileGilt(lage, UfiRegel::standard), fall.standard);
        EXPECT_EQ(ufiZeileGilt(lage, UfiRegel::weit), fall.weit);
    }
}

} // namespace
} // namespace sds
