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

// What the helper writes and the program reads: the line "%taviro-drawing <version> <width>
// <height> <length of the script>", then the script, as cairo's script writer begins it (or
// nothing, for a drawing of nothing). The version changes with what the helper writes.
std::string encodeDrawingScript(const DrawingScript& drawing);
// The program replays only an answer of that form whole: anything else (another program, a
// helper of another version, an answer cut short) would be fed to cairo's script interpreter,
// which does not survive every script. Fails saying what is wrong with the answer.
Result<DrawingScript> decodeDrawingScript(std::string_view bytes);

// The script replayed into a recording surface of the drawing's size, scaled back from
// drawingScale: the drawing's calls, kept as vectors for a PDF. Fails naming the drawing where
// cairo cannot replay it.
Result<CairoSurface> replayDrawingScript(const DrawingScript& drawing, std::string_view name);

} // namespace platform::internal
