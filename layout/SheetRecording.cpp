#include "layout/SheetRecording.h"

#include "layout/TOutput.h"

#include <cmath>
#include <string>

namespace layout {

namespace {

int pixel(int mm, double dpi)
{
    return static_cast<int>(std::lround(mm * dpi / platform::kMmPerInch));
}

} // namespace

core::Result<platform::CanvasRecording> recordSheet(TOutput& engine, int sheet, double dpi)
{
    const Point mm = engine.SheetSizeMm();
    platform::DeviceCaps caps;
    caps.dpiX = caps.dpiY = dpi;
    caps.physicalSize = {pixel(mm.X, dpi), pixel(mm.Y, dpi)};
    caps.printableSize = caps.physicalSize;
    platform::RecordingCanvas canvas(caps);
    engine.SetCanvas(&canvas);
    const core::Status status = engine.SetActiveSheet(sheet);
    engine.SetCanvas(nullptr);
    if (!status)
        return core::Error{"sheet " + std::to_string(sheet) + ": " + status.error()};
    return canvas.take();
}

} // namespace layout
