#include "batch/SheetFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace batch {
namespace {

// Format 0 holds 1 label, 1 holds 2, 2 to 4 hold 4, 6 holds 8 and 15 holds 33.
TEST(SheetFormat, ALabelTriesItsFormatThenFewerLargerLabelsNearestFirst)
{
    EXPECT_EQ(labelsPerSheet(0), 1);
    EXPECT_EQ(labelsPerSheet(15), 33);
    EXPECT_EQ(formatsFrom(0), std::vector<int>{0});
    EXPECT_EQ(formatsFrom(1), (std::vector<int>{1, 0}));
    EXPECT_EQ(formatsFrom(6), (std::vector<int>{6, 5, 2, 3, 4, 1, 0}));
    const std::vector<int> all = formatsFrom(15);
    ASSERT_EQ(all.size(), 16u);
    for (std::size_t i = 2; i < all.size(); ++i)
        EXPECT_GE(labelsPerSheet(all[i - 1]), labelsPerSheet(all[i])) << i;
}

} // namespace
} // namespace batch
