/*
 * Checks two preview helpers that need no window: the pixel density and starting zoom chosen for a
 * screen width, and the sheet list entries built from a sheet size and a page count.
 */
#include "desktop/preview/OutputView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using ::testing::ElementsAre;

TEST(OutputView, ScreenWidthChoosesTheStartingZoom)
{
    struct Case {
        int width, pixelProMm, zoom;
    };
    // Neighbouring widths such as 1101 and 1100 sit on either side of a step in the density, and a
    // width of 0 still gets the lowest density in the table, 3.
    constexpr Case kCases[] = {
        {1920, 6, 159}, {1101, 6, 159}, {1100, 5, 133}, {1024, 5, 133},
        {800, 4, 106},  {700, 3, 80},   {0, 3, 80},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(PixelsPerMmForScreen(c.width), c.pixelProMm);
        EXPECT_EQ(ZoomPercentFor(c.pixelProMm), c.zoom);
    }
    EXPECT_EQ(ZoomPercentFor(kMaxPixelsPerMm), 398);
    EXPECT_EQ(ZoomPercentFor(kMinPixelsPerMm), 27);
}

TEST(OutputView, SheetListGivesRangesAndALastPartialSheet)
{
    // Each entry is padded with one space on each side. The last entry holds only what remains, so
    // 3 per sheet over 7 pages ends with " 7 ", and 0 pages gives no entry.
    EXPECT_THAT(PageListEntries(3, 7), ElementsAre(" 1-3 ", " 4-6 ", " 7 "));
    EXPECT_THAT(PageListEntries(3, 8), ElementsAre(" 1-3 ", " 4-6 ", " 7-8 "));
    EXPECT_THAT(PageListEntries(1, 2), ElementsAre(" 1 ", " 2 "));
    EXPECT_THAT(PageListEntries(8, 16), ElementsAre(" 1-8 ", " 9-16 "));
    EXPECT_THAT(PageListEntries(1, 1), ElementsAre(" 1 "));
    EXPECT_THAT(PageListEntries(4, 0), ElementsAre());
}

} // namespace
} // namespace desktop
