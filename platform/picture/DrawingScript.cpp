/*
 * Carries a drawing between the helper process and this program as text, and turns it back into a
 * cairo surface. encodeDrawingScript writes a header line with a mark, version, width, height and
 * script length, followed by cairo's script. decodeDrawingScript checks each of these and refuses
 * any mismatch. replayDrawingScript runs the script through cairo's script interpreter into a
 * recording surface, which is drawing size times drawingScale, then paints it scaled back into a
 * recording of the drawing's own size. One mutex lets only one replay run at a time, because the
 * interpreter shares state.
 */
#include "platform/picture/internal/DrawingScript.h"

#include <cairo-script-interpreter.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <mutex>

namespace platform::internal {

namespace {

// The first word of the helper's answer, and the version of what follows it.
constexpr std::string_view kAnswerMark = "%taviro-drawing";
// Decoding refuses a header that names any other version.
constexpr int kAnswerVersion = 2;
// How cairo's script writer begins a script.
constexpr std::string_view kScriptMark = "%!CairoScript\n";

// The surface the script draws on: a recording of the drawing's size, kept for the caller.
cairo_surface_t* createRecording(void* closure, cairo_content_t content, double width,
                                 double height, long /*uid*/)
{
    // The closure is the CairoSurface that replayDrawingScript puts in the hooks.
    auto* kept = static_cast<CairoSurface*>(closure);
    const cairo_rectangle_t extents{0, 0, width, height};
    cairo_surface_t* surface = cairo_recording_surface_create(content, &extents);
    // Only the first surface the script creates is kept; the added reference keeps it for the
    // caller, and the returned reference belongs to the interpreter.
    if (!*kept)
        kept->reset(cairo_surface_reference(surface));
    return surface;
}

void destroyInterpreter(cairo_script_interpreter_t* interpreter)
{
    cairo_script_interpreter_destroy(interpreter);
}

using Interpreter = UniqueHandle<cairo_script_interpreter_t, destroyInterpreter>;

} // namespace

double drawingScale(const DrawingScript& drawing)
{
    // Maps the longer side to kDrawingPixels; a 200 by 100 drawing gets kDrawingPixels / 200.
    return kDrawingPixels / std::max(drawing.width, drawing.height);
}

std::string encodeDrawingScript(const DrawingScript& drawing)
{
    char line[128];
    // %.17g writes enough digits for each double to read back exactly, and the length lets the
    // decoder detect a script that was cut short.
    std::snprintf(line, sizeof line, "%s %d %.17g %.17g %zu\n", kAnswerMark.data(), kAnswerVersion,
                  drawing.width, drawing.height, drawing.script.size());
    return line + drawing.script;
}

Result<DrawingScript> decodeDrawingScript(std::string_view bytes)
{
    const std::size_t lineEnd = bytes.find('\n');
    const std::string_view line = bytes.substr(0, lineEnd);
    const std::string mark = std::string(kAnswerMark) + ' ';
    if (lineEnd == bytes.npos || !line.starts_with(mark))
        return Error{"it does not begin with the drawing helper's mark"};
    DrawingScript drawing;
    int version = 0;
    std::size_t length = 0;
    const char* at = line.data() + mark.size();
    const char* end = line.data() + line.size();
    // Parses one number at `at` and then requires the separator `after`, or, when `after` is '\0',
    // the end of the line; on success it moves `at` past the separator.
    const auto field = [&at, end](auto& value, char after) {
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || (after != '\0' ? next == end || *next != after : next != end))
            return false;
        at = next + (after != '\0' ? 1 : 0);
        return true;
    };
    if (!field(version, ' ') || version != kAnswerVersion)
        return Error{"it is of another version of the drawing helper"};
    if (!field(drawing.width, ' ') || !field(drawing.height, ' ') || !field(length, '\0'))
        return Error{"its first line is damaged"};
    // The negated form also refuses NaN, which from_chars can parse and which fails every
    // comparison.
    if (!(drawing.width >= 1 && drawing.height >= 1 && drawing.width <= INT_MAX &&
          drawing.height <= INT_MAX))
        return Error{"it gives no size of at least a pixel"};
    // Everything after the first newline is script, and it must match the announced length
    // exactly.
    drawing.script = bytes.substr(lineEnd + 1);
    if (drawing.script.size() != length)
        return Error{"it is not as long as it says"};
    // An empty script is accepted: it is a drawing of nothing.
    if (!drawing.script.empty() && !drawing.script.starts_with(kScriptMark))
        return Error{"it holds no cairo script"};
    return drawing;
}

Result<CairoSurface> replayDrawingScript(const DrawingScript& drawing, std::string_view name)
{
    // The interpreter keeps some state of its own for all (the font library of the fonts a
    // script embeds): one replays at a time.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // Stays empty until the script creates its first surface through the hooks.
    CairoSurface recording;
    cairo_script_interpreter_hooks_t hooks{};
    hooks.closure = &recording;
    hooks.surface_create = createRecording;
    Interpreter interpreter(cairo_script_interpreter_create());
    cairo_script_interpreter_install_hooks(interpreter.get(), &hooks);
    // feed_string takes an int length, so larger scripts are refused before the cast.
    if (drawing.script.size() > INT_MAX)
        return Error{std::string(name) + ": drawing too large"};
    cairo_status_t status = cairo_script_interpreter_feed_string(
        interpreter.get(), drawing.script.data(), static_cast<int>(drawing.script.size()));
    // finish runs even after a failed feed, and the earlier failure takes precedence.
    const cairo_status_t finished = cairo_script_interpreter_finish(interpreter.get());
    if (status == CAIRO_STATUS_SUCCESS)
        status = finished;
    // A drawing of nothing is a script without a surface.
    if (status == CAIRO_STATUS_SUCCESS && !recording) {
        const double scale = drawingScale(drawing);
        // This keeps an empty recording at the scaled size; the reference returned here is dropped
        // at once, and the kept one remains.
        cairo_surface_destroy(createRecording(&recording, CAIRO_CONTENT_COLOR_ALPHA,
                                              drawing.width * scale, drawing.height * scale, 0));
    }
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(recording.get());
    if (status != CAIRO_STATUS_SUCCESS)
        return Error{std::string(name) +
                     ": cannot replay the drawing: " + cairo_status_to_string(status)};

    const cairo_rectangle_t extents{0, 0, drawing.width, drawing.height};
    CairoSurface drawn(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    CairoContext cr(cairo_create(drawn.get()));
    const double scale = drawingScale(drawing);
    // The recording is drawing size times scale, so painting it at 1/scale fills exactly width by
    // height.
    cairo_scale(cr.get(), 1 / scale, 1 / scale);
    cairo_set_source_surface(cr.get(), recording.get(), 0, 0);
    cairo_paint(cr.get());
    // Any nonzero status is a failure, since CAIRO_STATUS_SUCCESS is zero.
    if (const cairo_status_t painted = cairo_status(cr.get()))
        return Error{std::string(name) +
                     ": cannot replay the drawing: " + cairo_status_to_string(painted)};
    // The result is a recording at the drawing's own size, in the drawing's units.
    return drawn;
}

} // namespace platform::internal
