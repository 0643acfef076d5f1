#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/internal/CairoHandles.h"

#include <memory>

namespace platform {

// Where a sheet lands on its page: its top left corner at (x, y) points from the page's, its
// size multiplied by `scale`. The default places the sheet as the page itself.
struct SheetPlacement {
    double x = 0;
    double y = 0;
    double scale = 1;
};

// A canvas in device pixels on the open page of a surface drawn in points (a PDF file, a
// printer's PDF stream). It has a context of its own on the surface, scaled from points to
// device pixels at the caps' resolution, so the back-end's own page context stays in points.
// A sheet placed elsewhere on the page is moved and scaled there and clipped to its own
// extent, the caps' physical size. The surface is borrowed; the canvas must be gone before the
// page is shown.
class SurfaceCanvas {
public:
    SurfaceCanvas(cairo_surface_t* surface, const DeviceCaps& caps,
                  const SheetPlacement& placement = {});
    SurfaceCanvas(const SurfaceCanvas&) = delete;
    SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

    Canvas& canvas() { return *m_canvas; }

private:
    CairoContext m_context;
    // Borrows the context, so it is declared after it and goes first.
    std::unique_ptr<Canvas> m_canvas;
};

// The caps of a page of widthPt x heightPt points drawn at `dpi`: the whole page printable.
DeviceCaps pageCaps(double widthPt, double heightPt, double dpi, bool isPrinter);

} // namespace platform
