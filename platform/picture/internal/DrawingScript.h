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

// "<width> <height>\n" and the script: what the helper writes and the program reads.
std::string encodeDrawingScript(const DrawingScript& drawing);
// Fails naming the drawing where the size line is missing or no size of at least a pixel.
Result<DrawingScript> decodeDrawingScript(std::string_view bytes, std::string_view name);

// The script replayed into a recording surface of the drawing's size: the drawing's calls,
// kept as vectors for a PDF. Fails naming the drawing where cairo cannot replay it.
Result<CairoSurface> replayDrawingScript(const DrawingScript& drawing, std::string_view name);

} // namespace platform::internal
