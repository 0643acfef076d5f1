#include "platform/picture/internal/DrawingScript.h"

#include <cairo-script-interpreter.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <mutex>

namespace platform::internal {

namespace {

// The surface the script draws on: a recording of the drawing's size, kept for the caller.
cairo_surface_t* createRecording(void* closure, cairo_content_t content, double width,
                                 double height, long /*uid*/)
{
    auto* kept = static_cast<CairoSurface*>(closure);
    const cairo_rectangle_t extents{0, 0, width, height};
    cairo_surface_t* surface = cairo_recording_surface_create(content, &extents);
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
    return kDrawingPixels / std::max(drawing.width, drawing.height);
}

std::string encodeDrawingScript(const DrawingScript& drawing)
{
    char size[64];
    std::snprintf(size, sizeof size, "%.17g %.17g\n", drawing.width, drawing.height);
    return size + drawing.script;
}

Result<DrawingScript> decodeDrawingScript(std::string_view bytes, std::string_view name)
{
    const auto bad = [name] {
        return Error{std::string(name) + ": the drawing helper's answer has no size"};
    };
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == bytes.npos)
        return bad();
    const std::string_view line = bytes.substr(0, lineEnd);
    DrawingScript drawing;
    const char* end = line.data() + line.size();
    auto [widthEnd, widthError] = std::from_chars(line.data(), end, drawing.width);
    if (widthError != std::errc() || widthEnd == end || *widthEnd != ' ')
        return bad();
    auto [heightEnd, heightError] = std::from_chars(widthEnd + 1, end, drawing.height);
    if (heightError != std::errc() || heightEnd != end)
        return bad();
    if (!(drawing.width >= 1 && drawing.height >= 1 && drawing.width <= INT_MAX &&
          drawing.height <= INT_MAX))
        return bad();
    drawing.script = bytes.substr(lineEnd + 1);
    return drawing;
}

Result<CairoSurface> replayDrawingScript(const DrawingScript& drawing, std::string_view name)
{
    // The interpreter keeps some state of its own for all (the font library of the fonts a
    // script embeds): one replays at a time.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    CairoSurface recording;
    cairo_script_interpreter_hooks_t hooks{};
    hooks.closure = &recording;
    hooks.surface_create = createRecording;
    Interpreter interpreter(cairo_script_interpreter_create());
    cairo_script_interpreter_install_hooks(interpreter.get(), &hooks);
    if (drawing.script.size() > INT_MAX)
        return Error{std::string(name) + ": drawing too large"};
    cairo_status_t status = cairo_script_interpreter_feed_string(
        interpreter.get(), drawing.script.data(), static_cast<int>(drawing.script.size()));
    const cairo_status_t finished = cairo_script_interpreter_finish(interpreter.get());
    if (status == CAIRO_STATUS_SUCCESS)
        status = finished;
    // A drawing of nothing is a script without a surface.
    if (status == CAIRO_STATUS_SUCCESS && !recording) {
        const double scale = drawingScale(drawing);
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
    cairo_scale(cr.get(), 1 / scale, 1 / scale);
    cairo_set_source_surface(cr.get(), recording.get(), 0, 0);
    cairo_paint(cr.get());
    if (const cairo_status_t painted = cairo_status(cr.get()))
        return Error{std::string(name) +
                     ": cannot replay the drawing: " + cairo_status_to_string(painted)};
    return drawn;
}

} // namespace platform::internal
