#include "layout/TOutputLayouttest.h"
#include "layout/TOutput.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/canvas/ImageSurface.h"

#include "testsupport/Golden.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace layout {
namespace {

using test::enthaelt;
using TraceEngine = test::BasicTraceEngine<TOutput>;

std::string zeilenText(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& z : zeilen)
        text += z + "\n";
    return text;
}

// Compares with a file of layout/tests/expected; TAVIRO_UPDATE_EXPECTED=1 rewrites it.
void vergleicheMitDatei(const std::string& ist, const std::string& name)
{
    EXPECT_TRUE(testsupport::matchesExpectedFile(
        ist, testsupport::sourceDir() / "layout/tests/expected" / name));
}

std::vector<std::string> testseite(TraceEngine& e, int sheet = 1)
{
    TOutputLayouttest seite(&e.settings);
    seite.SetAusgabe(&e.out);
    EXPECT_TRUE(e.out.SetActiveSheet(sheet));
    return test::zeichenZeilen(e.canvas);
}

TEST(TOutputLayouttest, A4PageShowsTheGeometryOfTheSingleSheet)
{
    TraceEngine e;
    const std::vector<std::string> zeilen = testseite(e);
    EXPECT_EQ(e.out.MaxPage(), 1);
    // The numbers of a single A4 portrait page with the default borders.
    for (const char* wert : {"\"RealLeft 20mm = 200px\"", "\"RealTop 15mm = 150px\"",
                             "\"RealRight 190mm = 1900px\"", "\"RealBottom 277mm = 2770px\"",
                             "\"PrintWidth 1700px\"", "\"SheetSizeMm (210mm, 297mm)\"",
                             "\"PageSizePx (2100px, 2970px)\"", "\"PhysSizePx (2100px, 2970px)\"",
                             "\"PixelsPerMmX 10.000000px\"", "\"PixelsPerInch 254px\"",
                             "\"SheetGutterMm (Top=0mm, Left=0mm, Bottom=0mm, Right=0mm)\""})
        EXPECT_TRUE(enthaelt(zeilen, wert)) << wert;
    // Corner marks of 10 mm radius, the diagonals and the printable area filled silver.
    EXPECT_TRUE(enthaelt(zeilen, "ellipse -100,-100-100,100 pen dash 10 #ff0000"));
    EXPECT_TRUE(enthaelt(zeilen, "line 0,0-2100,2970 pen dash 10 #ff0000"));
    EXPECT_TRUE(
        enthaelt(zeilen, "rect 200,150-1900,2770 pen dashdotdot 5 #000000 brush solid #c0c0c0"));
    vergleicheMitDatei(zeilenText(zeilen), "layouttest-a4.txt");
}

TEST(TOutputLayouttest, LabelSheetMarksTheSheetOnceAndEveryCell)
{
    TraceEngine e;
    e.out.SetDruckformatIndex(14);
    const std::vector<std::string> zeilen = testseite(e);
    int ellipsen = 0;
    int blau = 0;
    int gruen = 0;
    for (const std::string& z : zeilen) {
        ellipsen += z.starts_with("ellipse");
        blau += z.starts_with("rect") && z.find("#0000ff brush clear") != std::string::npos;
        gruen += z.starts_with("rect") && z.find("#008000 brush clear") != std::string::npos;
    }
    EXPECT_EQ(ellipsen, 4);
    // Cells 1, 3, 5, ... (odd active indexes) blue, the others green; the sheet's gutter and
    // printable rectangles are blue as well.
    EXPECT_EQ(blau, 12 + 2);
    EXPECT_EQ(gruen, 12);
    EXPECT_TRUE(enthaelt(zeilen, "rect 2597,1400-2968,2100 pen solid 0 #008000"));
    vergleicheMitDatei(zeilenText(zeilen), "layouttest-3x8.txt");
}

TEST(TOutputLayouttest, RendersToAnImage)
{
    // 127 dpi: 5 pixels per millimetre.
    auto surface = platform::ImageSurface::create({{1050, 1485}, 127.0, 127.0, 0xFFFFFF});
    ASSERT_TRUE(surface) << surface.error();
    TOutput out;
    test::MapSettings settings;
    out.SetEinstellungen(&settings);
    out.SetCanvas(&(*surface)->canvas());
    TOutputLayouttest seite(&settings);
    seite.SetAusgabe(&out);
    ASSERT_TRUE(out.SetActiveSheet(1));
    // Inside the text area below the last value line: silver; in the left border: white.
    EXPECT_EQ((*surface)->pixel(5 * 150, 5 * 270), (platform::Rgb{192, 192, 192}));
    EXPECT_EQ((*surface)->pixel(5 * 10, 5 * 150), (platform::Rgb{255, 255, 255}));
    // The first value line is written in the blue of the first cell.
    bool blau = false;
    for (int y = 75; y < 90 && !blau; ++y) {
        for (int x = 100; x < 300 && !blau; ++x) {
            const platform::Rgb p = (*surface)->pixel(x, y);
            blau = p.blue > 150 && p.red < 100 && p.green < 100;
        }
    }
    EXPECT_TRUE(blau);
}

} // namespace
} // namespace layout
