#pragma once

#include "platform/Result.h"
#include "platform/picture/internal/DrawingScript.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform::internal {

// What loading and drawing one program drawing may cost. The renderer loads what an SVG refers
// to as data: URLs (pictures, other SVG documents, compressed or not, style sheets), expands
// <use> elements and draws filters at their size: what a drawing costs shows only when it is
// drawn, so it is drawn in a helper process under these limits, never in the program.
struct DrawingBound {
    // The processor time of the helper, all its threads together: the same drawing is drawn or
    // refused however busy the machine is.
    std::chrono::milliseconds time{5000};
    std::uint64_t megabytes = 768;
    // The time on the clock, far above: a backstop for a helper that waits rather than works.
    std::chrono::milliseconds clock{60000};
};

// The helper program, installed beside the program or in kInstalledDrawingHelperDir relative
// to it, and built with it.
inline constexpr std::string_view kDrawingHelperName = "taviro-drawing";
// The helper's exit code when it could not load or draw the SVG; its output then says why,
// naming the drawing.
inline constexpr int kDrawingRefused = 1;
// Its exit code when it needed more memory than it may take.
inline constexpr int kDrawingOverMemory = 3;
// Its exit code when the program that started it had already ended: it draws for no one.
inline constexpr int kDrawingOrphaned = 4;
// The largest answer the helper gives: a drawing's calls beyond this are no pictogram.
inline constexpr std::size_t kMaxDrawingScriptBytes = 64u << 20;

// The helper's arguments, in this order: the megabytes of memory it may take, the milliseconds
// of processor time and on the clock, the process id of the program that starts it (it ends
// with that program) and the drawing's name for its messages.
enum DrawingHelperArgument {
    kMegabytesArgument = 1,
    kTimeArgument,
    kClockArgument,
    kParentArgument,
    kNameArgument,
    kDrawingHelperArguments
};

// The SVG loaded and drawn by the helper within the bound, as the calls it drew. Each drawing is
// drawn once in a process: the same bytes again (another document, another worker) give the
// first answer, and wait for it while it is being drawn.
// Fails naming the drawing: "<name>: not drawn within 768 MB of memory and 5 seconds of
// processor time: ...", or with the renderer's reason, or saying why the helper gave no drawing.
Result<DrawingScript> drawBounded(std::string_view svg, std::string_view name,
                                  const DrawingBound& bound = {});

// The same drawn afresh by the given helper program: what the program makes of whatever a
// helper answers, and of however it ends.
Result<DrawingScript> drawInHelper(const std::filesystem::path& helper, std::string_view svg,
                                   std::string_view name, const DrawingBound& bound);

} // namespace platform::internal
