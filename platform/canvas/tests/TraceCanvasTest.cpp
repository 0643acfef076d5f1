#include "platform/canvas/TraceCanvas.h"

#include "platform/file/AtomicFile.h"
#include "platform/picture/Picture.h"

#include "testsupport/Golden.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

using namespace platform;

// One of each call, with texts that need quoting; the expected lines are a reviewed file.
TEST(TraceCanvas, RecordsEachCallAsOneLine)
{
    DeviceCaps caps;
    caps.dpiX = caps.dpiY = 600;
    TraceCanvas canvas(caps);
    canvas.setFont({"Arial", 0, 83, 700, false, true});
    canvas.setTextColor(0x0000FF);
    canvas.setTextBackground(std::nullopt);
    canvas.drawText(120, 2810, "Seite 1", TextAlign::Left);
    canvas.drawText(2480, 2810, "\"Zitat\"\r\nZeile\t2 \\", TextAlign::Right);
    canvas.save();
    canvas.clipRect({0, 0, 4960, 7016});
    canvas.drawLine({472, 300}, {4488, 300}, Pen{PenStyle::Solid, 0x000000, 12});
    canvas.drawRect({10, 20, 30, 40}, Pen{PenStyle::Dash, 0x0080FF, 1},
                    Brush{BrushStyle::Clear, 0x808080});
    canvas.drawEllipse({10, 20, 30, 40}, Pen{PenStyle::Clear, 0x00FFFF, 0},
                       Brush{BrushStyle::Solid, 0xFF2222});
    const std::array<DevPoint, 3> triangle{{{0, 0}, {10, 0}, {5, 8}}};
    canvas.drawPolygon(triangle, Pen{}, Brush{});
    auto picture = Picture::fromBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)", "20100");
    ASSERT_TRUE(picture.ok()) << picture.error();
    canvas.drawPicture(*picture, {100, 200, 400, 500}, RasterOp::And);
    canvas.restore();

    EXPECT_TRUE(testsupport::matchesExpectedFile(
        canvas.text(),
        testsupport::sourceDir() / "platform/canvas/tests/expected/trace.txt"));
}

TEST(TraceCanvas, MeasuresLikeTheCairoCanvasAndFollowsSaveAndRestore)
{
    TraceCanvas canvas(DeviceCaps{});
    canvas.setFont({"Arial", 0, 20, 400, false, false});
    const TextExtent small = canvas.measureText("Gefahr");
    EXPECT_GT(small.width, 0);
    canvas.save();
    canvas.setFont({"Arial", 0, 40, 400, false, false});
    EXPECT_GT(canvas.measureText("Gefahr").width, small.width);
    canvas.restore();
    EXPECT_EQ(canvas.measureText("Gefahr").width, small.width);
}

} // namespace
