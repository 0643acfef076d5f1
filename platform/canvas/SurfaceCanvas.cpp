#include "platform/canvas/internal/SurfaceCanvas.h"

#include "platform/canvas/Points.h"
#include "platform/canvas/internal/CairoCanvasFactory.h"

#include <cmath>

namespace platform {

SurfaceCanvas::SurfaceCanvas(cairo_surface_t* surface, const DeviceCaps& caps,
                             const SheetPlacement& placement)
    : m_context(cairo_create(surface))
{
    cairo_t* cr = m_context.get();
    const bool placed = placement.x != 0 || placement.y != 0 || placement.scale != 1;
    if (placed) {
        cairo_translate(cr, placement.x, placement.y);
        cairo_scale(cr, placement.scale, placement.scale);
    }
    cairo_scale(cr, kPointsPerInch / caps.dpiX, kPointsPerInch / caps.dpiY);
    if (placed) {
        cairo_rectangle(cr, 0, 0, caps.physicalSize.width, caps.physicalSize.height);
        cairo_clip(cr);
    }
    m_canvas = createCairoCanvas(cr, caps);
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
