#pragma once

#include "platform/Result.h"
#include "platform/internal/CairoHandles.h"

#include <string>
#include <string_view>

namespace platform::internal {

// A program drawing as cairo drew it: its size in CSS pixels and the calls that draw it, as a
// cairo script. The drawing helper writes it after loading and drawing the SVG; the program
// replays it, and never reads the SVG itself.
struct DrawingScript {
    double width = 0;
    double height = 0;
    std::string script;
};

// The calls are drawn at this many pixels on the drawing's longer side, whatever its own size:
// what the renderer draws into pixels (filters) has that many on the page, as it has in the
// helper's trial, and a drawing that claims a huge size costs no more than a small one.
inline constexpr double kDrawingPixels = 1024;
// The scale of the script's calls to the drawing's size.
double drawingScale(const DrawingScript& drawing);

// "<width> <height>\n" and the script: what the helper writes and the program reads.
std::string encodeDrawingScript(const DrawingScript& drawing);
// Fails naming the drawing where the size line is missing or no size of at least a pixel.
Result<DrawingScript> decodeDrawingScript(std::string_view bytes, std::string_view name);

// The script replayed into a recording surface of the drawing's size, scaled back from
// drawingScale: the drawing's calls, kept as vectors for a PDF. Fails naming the drawing where cairo cannot replay it.
Result<CairoSurface> replayDrawingScript(const DrawingScript& drawing, std::string_view name);

} // namespace platform::internal
