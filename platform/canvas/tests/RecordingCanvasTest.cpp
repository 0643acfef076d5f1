#include "platform/canvas/RecordingCanvas.h"

#include "platform/canvas/ImageSurface.h"
#include "platform/canvas/TraceCanvas.h"
#include "platform/picture/Picture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using namespace platform;

const Rgb kPaperWhite{255, 255, 255};

// Every kind of call, drawn once onto the given canvas; the picture is gone when it returns.
void drawEveryCall(Canvas& canvas)
{
    canvas.setFont({"Arial", 0, 83, 700, false, true});
    canvas.setTextColor(0x0000FF);
    canvas.setTextBackground(0x00FFFF);
    canvas.drawText(120, 2810, "Seite 1", TextAlign::Left);
    canvas.setTextBackground(std::nullopt);
    canvas.save();
    canvas.setFont({"Arial", 0, 40, 400, false, false});
    canvas.clipRect({0, 0, 4960, 7016});
    canvas.drawText(2480, 2810, "Zeile 2", TextAlign::Right);
    canvas.drawLine({472, 300}, {4488, 300}, Pen{PenStyle::Solid, 0x000000, 12});
    canvas.drawRect({10, 20, 30, 40}, Pen{PenStyle::Dash, 0x0080FF, 1},
                    Brush{BrushStyle::Clear, 0x808080});
    canvas.drawEllipse({10, 20, 30, 40}, Pen{PenStyle::Clear, 0x00FFFF, 0},
                       Brush{BrushStyle::Solid, 0xFF2222});
    const std::array<DevPoint, 3> triangle{{{0, 0}, {10, 0}, {5, 8}}};
    canvas.drawPolygon(triangle, Pen{}, Brush{});
    {
        auto picture = Picture::fromBytes(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)", "20100");
        ASSERT_TRUE(picture.ok()) << picture.error();
        canvas.drawPicture(*picture, {100, 200, 400, 500}, RasterOp::And);
    }
    canvas.restore();
    canvas.drawText(120, 3000, "nach restore", TextAlign::Center);
}

// A replayed recording makes the same calls in the same order as drawing directly, twice over,
// and measures with the font its save and restore leave current.
TEST(RecordingCanvas, ReplaysEveryCallAsDrawnAsOftenAsAsked)
{
    DeviceCaps caps;
    caps.dpiX = caps.dpiY = 600;
    TraceCanvas direct(caps);
    drawEveryCall(direct);

    RecordingCanvas recorder(caps);
    EXPECT_EQ(recorder.deviceCaps().dpiX, 600);
    drawEveryCall(recorder);
    EXPECT_EQ(recorder.measureText("Gefahr").width, direct.measureText("Gefahr").width);
    const CanvasRecording recording = recorder.take();
    EXPECT_FALSE(recording.empty());
    EXPECT_TRUE(recorder.take().empty()) << "take() starts an empty recording";

    for (int round = 1; round <= 2; ++round) {
        TraceCanvas replayed(caps);
        recording.replay(replayed);
        EXPECT_EQ(replayed.text(), direct.text()) << "round " << round;
    }
}

// Recorded at the layout's 600 dpi and replayed onto a screen-sized image, a line one canvas
// unit wide still covers a whole pixel, as when the image's canvas draws it directly.
TEST(RecordingCanvas, ATargetImageKeepsItsThinnestLine)
{
    ImageSurfaceOptions options{{100, 50}, 100, 100, 0xFFFFFF};
    options.canvasDpi = 600;
    RecordingCanvas recorder(ImageSurface::create(options).value()->canvas().deviceCaps());
    recorder.drawLine({0, 243}, {600, 243}, Pen{PenStyle::Solid, 0x000000, 1});
    const CanvasRecording recording = recorder.take();

    auto image = ImageSurface::create(options);
    ASSERT_TRUE(image.ok()) << image.error();
    recording.replay((*image)->canvas());
    EXPECT_EQ((*image)->pixel(50, 40), (Rgb{0, 0, 0}));
    EXPECT_EQ((*image)->pixel(50, 30), kPaperWhite);
}

} // namespace
