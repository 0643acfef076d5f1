#include "platform/canvas/internal/SurfaceCanvas.h"

#include "platform/canvas/Points.h"
#include "platform/canvas/internal/CairoCanvasFactory.h"

#include <cmath>

namespace platform {

SurfaceCanvas::SurfaceCanvas(cairo_surface_t* surface, const DeviceCaps& caps)
    : m_context(cairo_create(surface))
{
    cairo_scale(m_context.get(), kPointsPerInch / caps.dpiX, kPointsPerInch / caps.dpiY);
    m_canvas = createCairoCanvas(m_context.get(), caps);
}

DeviceCaps pageCaps(double widthPt, double heightPt, double dpi, bool isPrinter)
{
    DeviceCaps caps;
    caps.dpiX = caps.dpiY = dpi;
    caps.physicalSize = {static_cast<int>(std::lround(widthPt * dpi / kPointsPerInch)),
                         static_cast<int>(std::lround(heightPt * dpi / kPointsPerInch))};
    caps.printableSize = caps.physicalSize;
    caps.isPrinter = isPrinter;
    return caps;
}

} // namespace platform
