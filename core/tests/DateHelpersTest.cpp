#include "core/DateHelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(DatumsplatzhalterEinsetzenTest, FillsEachPlaceholderOnce)
{
    struct Case {
        std::string_view text, expected;
    };
    const Case cases[] = {
        {"$tt$.$mm$.$jjjj$", "05.03.2026"},
        {"$jj$$mm$$tt$", "260305"},
        {"$tt$-$tt$", "05-$tt$"},
        {"Liste_$jjjj$_$jj$", "Liste_2026_26"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text(c.text);
        core::DatumsplatzhalterEinsetzen(text, 2026y / 3 / 5d);
        EXPECT_EQ(text, c.expected);
    }
    std::string early = "$jjjj$";
    core::DatumsplatzhalterEinsetzen(early, 987y / 1 / 1d);
    EXPECT_EQ(early, "0987");
}

TEST(ZeitpunktAlsDatumTest, BuildsValidStampsAndRefusesImpossibleOnes)
{
    const auto cutOff = core::ZeitpunktAlsDatum({2020, 11, 12, 0, 0, 0, 0});
    ASSERT_TRUE(cutOff);
    EXPECT_EQ(*cutOff, local_days(2020y / 11 / 12d));
    const auto full = core::ZeitpunktAlsDatum({2024, 2, 29, 23, 59, 59, 999});
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, local_days(2024y / 2 / 29d) + 23h + 59min + 59s + 999ms);

    const core::TimeStampRecord impossible[] = {
        {2023, 2, 29, 0, 0, 0, 0},   {2020, 13, 1, 0, 0, 0, 0}, {2020, 1, 0, 0, 0, 0, 0},
        {2020, 1, 1, 24, 0, 0, 0},   {2020, 1, 1, 0, 60, 0, 0}, {2020, 1, 1, 0, 0, 60, 0},
        {2020, 1, 1, 0, 0, 0, 1000}, {0, 1, 1, 0, 0, 0, 0},
    };
    for (const auto& stamp : impossible) {
        const auto result = core::ZeitpunktAlsDatum(stamp);
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find("is not a valid date and time"), std::string::npos);
    }
}

} // namespace
