#include "layout/RDruckformat.h"
#include "layout/TOutput.h"
#include "layout/tests/LayoutTestSupport.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

using TraceEngine = test::BasicTraceEngine<TOutput>;

TEST(SeitenmassBerechnen, NamedTabsLieAtTheirMillimetreOnA4Portrait)
{
    TraceEngine e;
    e.out.SeitenmassBerechnen(1);
    const TabPositionen& t = e.out.Tabs();
    struct Case {
        const char* name;
        int px;
        int mm;
    };
    const Case kCases[] = {
        {"tabLinks", t.tabLinks, 20},    {"tab30", t.tab30, 30},     {"tab35", t.tab35, 35},
        {"tab40", t.tab40, 40},          {"tab50", t.tab50, 50},     {"tab60", t.tab60, 60},
        {"tab70", t.tab70, 70},          {"tab80", t.tab80, 80},     {"tab90", t.tab90, 90},
        {"tab100", t.tab100, 100},       {"tab110", t.tab110, 110},  {"tab120", t.tab120, 120},
        {"tab130", t.tab130, 130},       {"tab140", t.tab140, 140},  {"tab150", t.tab150, 150},
        {"tab160", t.tab160, 160},       {"tab170", t.tab170, 170},  {"tab180", t.tab180, 180},
        {"tabRechts", t.tabRechts, 190}, {"tabOben", t.tabOben, 15}, {"tabUnten", t.tabUnten, 277},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.px, c.mm * 10);
    }
    EXPECT_EQ(e.out.PhysSizePx(), (Point{2100, 2970}));
    EXPECT_EQ(e.out.RealRight(), 2100);
    EXPECT_EQ(e.out.RealBottom(), 2970);
}

TEST(SeitenmassBerechnen, PrinterOffsetsShiftEveryPosition)
{
    platform::DeviceCaps caps;
    caps.isPrinter = true;
    caps.dpiX = caps.dpiY = 600.0;
    caps.physicalSize = {4961, 7016};
    caps.printableOffset = {94, 71}; // 4 mm and 3 mm at 600 dpi
    caps.printableSize = {4961 - 2 * 94, 7016 - 2 * 71};
    TraceEngine e(caps);
    e.out.SeitenmassBerechnen(1);
    // 600 dpi: 20 mm = 472.4 px, 50 mm = 1181.1 px, 190 mm = 4488.2 px, 15 mm = 354.3 px.
    EXPECT_EQ(e.out.Tabs().tabLinks, 472 - 94);
    EXPECT_EQ(e.out.Tabs().tab50, 1181 - 94);
    EXPECT_EQ(e.out.Tabs().tabRechts, 4488 - 94);
    EXPECT_EQ(e.out.Tabs().tabOben, 354 - 71);
    EXPECT_EQ(e.out.PhysGutterPx(), (Margins{94, 71, 94, 71}));
    EXPECT_EQ(e.out.PhysPrintAreaPx(), (Point{4961 - 188, 7016 - 142}));
    EXPECT_EQ(e.out.RealLeft(), -94);
    e.out.SetVertical(0);
    EXPECT_EQ(e.out.VerticalMm(), 3);
}

TEST(SeitenmassBerechnen, TwoPagesPerSheetTurnTheSheetAndShareTheBorders)
{
    TraceEngine e;
    e.out.SetDruckformatIndex(1);
    e.out.SeitenmassBerechnen(2);
    EXPECT_EQ(e.out.BlattOrientierung(), TPrinterOrientation::poLandscape);
    EXPECT_EQ(e.out.SheetSizeMm(), (Point{297, 210}));
    EXPECT_EQ(e.out.AnzSpalten(), 2);
    EXPECT_EQ(e.out.AnzZeilen(), 1);
    EXPECT_EQ(e.out.PageBorderMm(), (Margins{10, 15, 10, 20}));
    EXPECT_EQ(e.out.PagePositionPx(), (platform::DevRect{1485, 0, 2970, 2100}));
    EXPECT_EQ(e.out.ActiveIndex(), 2);
    // 148.5 + 10 mm: the half rounds to the even neighbour.
    EXPECT_EQ(e.out.RealLeftMm(), 158u);
    EXPECT_EQ(e.out.Tabs().tabLinks, 1585);
    EXPECT_EQ(e.out.Tabs().tabRechts, 2870);
    EXPECT_FLOAT_EQ(e.out.RealPixelsPerMmX(), 5.0f);
}

TEST(SeitenmassBerechnen, LandscapeDocumentOnSixUpSheetGetsTwoColumnsOfThree)
{
    TraceEngine e;
    e.out.SetDruckformatIndex(5);
    e.out.SetOrientierung(TPrinterOrientation::poLandscape);
    EXPECT_EQ(e.out.BlattOrientierung(), TPrinterOrientation::poPortrait);
    EXPECT_EQ(e.out.AnzSpalten(), 2);
    EXPECT_EQ(e.out.AnzZeilen(), 3);
    e.out.SeitenmassBerechnen(6);
    EXPECT_EQ(e.out.ActiveIndex(), 2 * 11 + 1 + 1);
    EXPECT_EQ(e.out.PagePositionPx(), (platform::DevRect{1050, 1980, 2100, 2970}));
}

TEST(SeitenmassBerechnen, LabelSheetCellGridFollowsTheGutters)
{
    // 3 x 8 labels of 70 x 37 mm: a portrait document on a landscape sheet, 8 columns.
    TraceEngine e;
    e.out.SetDruckformatIndex(14);
    EXPECT_EQ(e.out.AnzSpalten(), 8);
    EXPECT_EQ(e.out.AnzZeilen(), 3);
    struct Case {
        int page;
        int activeIndex;
        platform::DevRect position;
    };
    // Pages 1 to 24 walk the grid row by row; page 25 starts the next sheet.
    const Case kCases[] = {
        {1, 1, {0, 0, 371, 700}},     {8, 8, {2597, 0, 2968, 700}},
        {9, 12, {0, 700, 371, 1400}}, {24, 30, {2597, 1400, 2968, 2100}},
        {25, 1, {0, 0, 371, 700}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.page);
        e.out.SeitenmassBerechnen(c.page);
        EXPECT_EQ(e.out.ActiveIndex(), c.activeIndex);
        EXPECT_EQ(e.out.PagePositionPx(), c.position);
    }
    // Format 15 has gutters of 9 mm top and bottom on the portrait sheet: turned, they are
    // the left and right gutters of the landscape sheet.
    e.out.SetDruckformatIndex(15);
    e.out.SeitenmassBerechnen(1);
    EXPECT_EQ(e.out.SheetGutterMm(), (Margins{9, 0, 9, 0}));
    EXPECT_EQ(e.out.SheetPrintAreaMm(), (Point{279, 210}));
    EXPECT_EQ(e.out.PagePrintAreaPx(), (Point{2790 / 11, 700}));
}

TEST(SetSeiteDrucken, SkippedCellsMoveThePagesToTheNextPrintedCell)
{
    TraceEngine e;
    e.out.SetDruckformatIndex(2);
    e.out.SetSeiteDrucken(1, TDruckStatus::dsNichtDrucken);
    e.out.SetSeiteDrucken(2, TDruckStatus::dsNichtDrucken);
    EXPECT_EQ(e.out.DruckseitenProBlatt(), 2);
    const int kZellen[] = {12, 13, 12};
    for (int page = 1; page <= 3; ++page) {
        e.out.SeitenmassBerechnen(page);
        EXPECT_EQ(e.out.ActiveIndex(), kZellen[page - 1]) << "page " << page;
    }
    EXPECT_EQ(e.out.PageToSheet(3), 2);
    EXPECT_EQ(e.out.SheetToPage(2), 3);

    // Requests outside the format, outside 1 to 121 or to the state a cell has change nothing.
    e.out.SetSeiteDrucken(3, TDruckStatus::dsNichtVorh);
    e.out.SetSeiteDrucken(5, TDruckStatus::dsNichtDrucken);
    e.out.SetSeiteDrucken(0, TDruckStatus::dsNichtDrucken);
    e.out.SetSeiteDrucken(1, TDruckStatus::dsNichtDrucken);
    EXPECT_EQ(e.out.DruckseitenProBlatt(), 2);
    EXPECT_EQ(e.out.GetSeiteDrucken(3), TDruckStatus::dsNichtVorh);
    EXPECT_EQ(e.out.GetSeiteDrucken(0), TDruckStatus::dsNichtVorh);
    EXPECT_EQ(e.out.GetSeiteDrucken(122), TDruckStatus::dsNichtVorh);

    // The same format again is ignored; a new format restores every cell.
    e.out.SetDruckformatIndex(2);
    EXPECT_EQ(e.out.DruckseitenProBlatt(), 2);
    e.out.SetDruckformatIndex(16);
    EXPECT_EQ(e.out.DruckformatIndex(), 2);
    e.out.SetDruckformatIndex(3);
    EXPECT_EQ(e.out.DruckseitenProBlatt(), 4);
    EXPECT_EQ(e.out.GetSeiteDrucken(1), TDruckStatus::dsDrucken);
}

TEST(InitPagesPerSheet, ListsEveryFormatWithItsCellSize)
{
    TraceEngine e;
    e.out.SetDruckformatIndex(7);
    std::vector<std::string> items{"old"};
    EXPECT_EQ(e.out.InitPagesPerSheet(items), 0);
    const std::vector<std::string> kExpected = {
        "1 (210x297 mm)", "2 (210x148 mm)", "4 (105x148 mm)", "4 (103x138 mm)",
        "4 (48x243 mm)",  "6 (105x99 mm)",  "8 (105x74 mm)",  "9 (70x99 mm)",
        "10 (105x57 mm)", "12 (70x67 mm)",  "14 (105x41 mm)", "15 (70x51 mm)",
        "16 (52x74 mm)",  "21 (70x42 mm)",  "24 (70x37 mm)",  "33 (70x25 mm)",
    };
    EXPECT_EQ(items, kExpected);
    EXPECT_EQ(e.out.DruckformatIndex(), 0);
    EXPECT_EQ(e.out.DruckformatHint(), "A4 = Avery 3478, EC9186, Herma 4631");
}

TEST(SetPageBorderMm, RecomputesTheLastPageAtOnce)
{
    TraceEngine e;
    e.out.SeitenmassBerechnen(1);
    e.out.SetPageBorderMm(10, 30, 10, 10);
    EXPECT_EQ(e.out.Tabs().tabLinks, 300);
    EXPECT_EQ(e.out.Tabs().tabOben, 100);
    EXPECT_EQ(e.out.Tabs().tabRechts, 2000);
    EXPECT_EQ(e.out.BorderLeftMm(), 30u);
}

} // namespace
} // namespace layout
