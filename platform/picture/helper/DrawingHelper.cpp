// taviro-drawing: loads and draws one program drawing (an SVG on standard input) under a limit
// of memory and processor time, and writes the cairo calls that draw it to standard output
// (DrawingScript.h). The program runs it for each drawing and never reads the SVG itself; it
// ends when the program ends. Arguments: see DrawingHelperArgument (DrawingBound.h).
#include "platform/picture/helper/PixelWords.h"
#include "platform/picture/internal/DrawingBound.h"
#include "platform/picture/internal/DrawingScript.h"
#include "platform/picture/internal/SvgDocument.h"

#include <cairo-script.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#if defined(TAVIRO_LEAK_CHECKER)
// The sanitizers reserve terabytes of address space, so the limit cannot be one of address
// space: the sanitizer ends the helper when one allocation or its resident memory passes the
// default bound, with the exit code of a drawing over it. (It is read before anything is
// allocated, so it is a literal.)
static_assert(platform::internal::DrawingBound{}.megabytes == 768);
static_assert(platform::internal::kDrawingOverMemory == 3);
extern "C" const char* __asan_default_options()
{
    return "hard_rss_limit_mb=768:max_allocation_size_mb=768:exitcode=3";
}
#endif

namespace {

using platform::internal::DrawingScript;

// Set when an allocation failed at the limit. The libraries take some failures in their
// stride (a picture that cannot be decoded is left out of the drawing): a drawing that needed
// more memory is refused, not drawn without a part.
std::atomic<bool> g_outOfMemory{false};

} // namespace

#if !defined(TAVIRO_LEAK_CHECKER)
// The C library's allocator, observed: a request it cannot meet marks the drawing.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size)
{
    void* block = __libc_malloc(size);
    if (!block && size != 0)
        g_outOfMemory.store(true, std::memory_order_relaxed);
    return block;
}

void* calloc(std::size_t count, std::size_t size)
{
    void* block = __libc_calloc(count, size);
    if (!block && count != 0 && size != 0)
        g_outOfMemory.store(true, std::memory_order_relaxed);
    return block;
}

void* realloc(void* block, std::size_t size)
{
    void* moved = __libc_realloc(block, size);
    if (!moved && size != 0)
        g_outOfMemory.store(true, std::memory_order_relaxed);
    return moved;
}
}
#endif

namespace {

// Ends the helper: _exit leaves out the leak check at exit, which would report what the
// libraries keep until the end and change the exit code.
[[noreturn]] void finish(int code, std::string_view output)
{
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fflush(stdout);
    _exit(code);
}

// A drawing refused after an allocation failed is refused for the memory it needed.
[[noreturn]] void refuse(const std::string& why)
{
    if (g_outOfMemory.load(std::memory_order_relaxed))
        finish(platform::internal::kDrawingOverMemory, {});
    finish(platform::internal::kDrawingRefused, why);
}

void limitMemory(std::uint64_t megabytes)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
#if !defined(TAVIRO_LEAK_CHECKER)
    const rlim_t bytes = megabytes << 20;
    const rlimit memory{bytes, bytes};
    setrlimit(RLIMIT_AS, &memory);
#else
    (void)megabytes;
#endif
}

// Ends with the program that started it: the kernel kills it when that program ends. Started
// for a program that had already ended (its parent is another by now), it ends at once.
void endWithProgram(pid_t program)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != program)
        _exit(platform::internal::kDrawingOrphaned);
}

// Bounds its own time: a timer of the processor time of all its threads raises SIGXCPU at the
// bound, the system's limit in whole seconds stands behind it and kills, and SIGALRM ends it a
// little after the program's backstop on the clock. Each ends it as its default does, whatever
// the program that started it had set.
void limitTime(std::chrono::milliseconds time, std::chrono::milliseconds clock)
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGXCPU);
    sigaddset(&signals, SIGALRM);
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    std::signal(SIGXCPU, SIG_DFL);
    std::signal(SIGALRM, SIG_DFL);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGXCPU;
    timer_t timer{};
    if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) == 0) {
        itimerspec at{};
        at.it_value.tv_sec = static_cast<time_t>(time.count() / 1000);
        at.it_value.tv_nsec = static_cast<long>(time.count() % 1000) * 1000000;
        timer_settime(timer, 0, &at, nullptr);
    }
    const auto seconds = static_cast<rlim_t>(time.count() / 1000 + 2);
    const rlimit processor{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &processor);
    alarm(static_cast<unsigned>(clock.count() / 1000 + 2));
}

cairo_status_t appendToScript(void* closure, const unsigned char* data, unsigned int length)
{
    auto* script = static_cast<std::string*>(closure);
    if (script->size() + length > platform::internal::kMaxDrawingScriptBytes)
        return CAIRO_STATUS_WRITE_ERROR;
    script->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The renderer's drawing of the SVG, as cairo calls in a script.
DrawingScript drawSvg(std::string_view svg, std::string_view name)
{
    auto handle = platform::internal::openSvg(svg, name);
    if (!handle)
        refuse(handle.error());
    const auto size = platform::internal::svgSizeOf(handle->get());
    if (!size)
        refuse(std::string(name) + ": SVG has neither a size nor a view box");

    // Drawn into a viewport of whole pixels, as the program places it.
    if (size->width > INT_MAX || size->height > INT_MAX)
        refuse(std::string(name) + ": SVG of more than " + std::to_string(INT_MAX) +
               " pixels a side");
    DrawingScript drawing{std::round(size->width), std::round(size->height), {}};
    cairo_device_t* device = cairo_script_create_for_stream(appendToScript, &drawing.script);
    const double scale = platform::internal::drawingScale(drawing);
    platform::CairoSurface surface(cairo_script_surface_create(
        device, CAIRO_CONTENT_COLOR_ALPHA, drawing.width * scale, drawing.height * scale));
    platform::CairoContext cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale, scale);
    const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
    // The renderer reports an error where it leaves out a part it cannot draw (a path whose
    // data breaks off draws up to there), as drawings have always been drawn.
    GError* rawError = nullptr;
    rsvg_handle_render_document(handle->get(), cr.get(), &viewport, &rawError);
    platform::GErrorHandle error(rawError);
    // A call the script cannot record puts the context in an error and drops every call after
    // it, while the renderer reports success: the drawing would come out with parts missing.
    if (const cairo_status_t drawn = cairo_status(cr.get()); drawn != CAIRO_STATUS_SUCCESS)
        refuse(std::string(name) + ": not drawn: " + cairo_status_to_string(drawn));
    cr.reset();
    cairo_surface_finish(surface.get());
    cairo_device_finish(device);
    const cairo_status_t status = cairo_device_status(device);
    cairo_device_destroy(device);
    if (status != CAIRO_STATUS_SUCCESS)
        refuse(std::string(name) + ": not drawn: " + cairo_status_to_string(status));
    return drawing;
}

// The calls replayed as the program will, and drawn into pixels: what placing them on a page
// costs shows here, within the limits, rather than in the program.
void drawTrial(const DrawingScript& drawing, std::string_view name)
{
    auto recording = platform::internal::replayDrawingScript(drawing, name);
    if (!recording)
        refuse(recording.error());
    const double scale = platform::internal::drawingScale(drawing);
    const int width = std::max(1, static_cast<int>(std::lround(drawing.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(drawing.height * scale)));
    platform::CairoSurface pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    platform::CairoContext cr(cairo_create(pixels.get()));
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), recording->get(), 0, 0);
    cairo_paint(cr.get());
    if (const cairo_status_t status = cairo_status(cr.get()))
        refuse(std::string(name) + ": not drawn: " + cairo_status_to_string(status));
}

// A positive whole number of the arguments, or nothing.
template <class Number> std::optional<Number> positive(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace platform::internal;
    const auto argument = [argc, argv](int index) {
        return argc == kDrawingHelperArguments ? std::string_view(argv[index]) : std::string_view();
    };
    const auto megabytes = positive<std::uint64_t>(argument(kMegabytesArgument));
    const auto time = positive<std::int64_t>(argument(kTimeArgument));
    const auto clock = positive<std::int64_t>(argument(kClockArgument));
    const auto program = positive<pid_t>(argument(kParentArgument));
    if (!megabytes || !time || !clock || !program) {
        std::fputs("usage: taviro-drawing <megabytes> <processor milliseconds> <clock "
                   "milliseconds> <program's process id> <name> < drawing.svg\n",
                   stderr);
        return 2;
    }
    endWithProgram(*program);
    limitTime(std::chrono::milliseconds(*time), std::chrono::milliseconds(*clock));
    limitMemory(*megabytes);
    const std::string name(argument(kNameArgument));
    const std::string svg((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
    DrawingScript drawing = drawSvg(svg, name);
    auto readable = readablePixelWords(drawing.script);
    if (!readable)
        refuse(name + ": not drawn: the pictures in its drawing calls cannot be read back");
    if (readable->size() > kMaxDrawingScriptBytes)
        refuse(name + ": not drawn: its drawing calls take more than " +
               std::to_string(kMaxDrawingScriptBytes >> 20) + " MB");
    drawing.script = std::move(*readable);
    drawTrial(drawing, name);
    if (g_outOfMemory.load(std::memory_order_relaxed))
        finish(kDrawingOverMemory, {});
    finish(0, encodeDrawingScript(drawing));
}
