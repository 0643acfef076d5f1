#include "batch/SheetFormat.h"

#include <gtest/gtest.h>

#include <optional>

namespace batch {
namespace {

// Format 0 holds 1 label, 1 holds 2, 2 holds 4, 6 holds 8 and 15 holds 33.
TEST(SheetFormat, AFormatThatHoldsTooManyLabelsGivesWayToTheLargestThatFits)
{
    struct Case {
        int format;
        int maxLabels;
        std::optional<int> written;
    };
    constexpr Case kCases[] = {
        {1, 999, 1}, {15, 33, 15}, {15, 8, 6},           {6, 4, 2},
        {1, 1, 0},   {0, 1, 0},    {2, 0, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.format) + " within " + std::to_string(c.maxLabels));
        EXPECT_EQ(formatWithin(c.format, c.maxLabels), c.written);
    }
    EXPECT_EQ(labelsPerSheet(0), 1);
    EXPECT_EQ(labelsPerSheet(15), 33);
}

} // namespace
} // namespace batch
