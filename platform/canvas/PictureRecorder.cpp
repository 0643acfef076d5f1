#include "platform/canvas/PictureRecorder.h"

#include "platform/canvas/internal/CairoCanvasFactory.h"
#include "platform/picture/internal/PictureImpl.h"

#include <cassert>

namespace platform {

namespace {

constexpr int kMaxSide = 32767;

} // namespace

struct PictureRecorder::Impl {
    std::string name;
    DevSize size;
    CairoSurface surface;
    CairoContext context;
    std::unique_ptr<Canvas> canvas;
};

PictureRecorder::PictureRecorder(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

PictureRecorder::~PictureRecorder() = default;

Result<std::unique_ptr<PictureRecorder>>
PictureRecorder::create(DevSize size, const DeviceCaps& caps, std::string_view name)
{
    if (size.width < 1 || size.height < 1 || size.width > kMaxSide || size.height > kMaxSide) {
        return Error{std::string(name) + ": size " + std::to_string(size.width) + "x" +
                           std::to_string(size.height) + " is outside 1 to " +
                           std::to_string(kMaxSide) + " pixels"};
    }
    auto impl = std::make_unique<Impl>();
    impl->name = name;
    impl->size = size;
    const cairo_rectangle_t extents{0, 0, double(size.width), double(size.height)};
    impl->surface.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    impl->context.reset(cairo_create(impl->surface.get()));
    DeviceCaps recorded = caps;
    recorded.physicalSize = size;
    recorded.printableSize = size;
    recorded.printableOffset = {};
    recorded.isPrinter = false;
    impl->canvas = createCairoCanvas(impl->context.get(), recorded);
    return std::unique_ptr<PictureRecorder>(new PictureRecorder(std::move(impl)));
}

Canvas& PictureRecorder::canvas()
{
    assert(m_impl->canvas && "canvas() after finish()");
    return *m_impl->canvas;
}

Result<Picture> PictureRecorder::finish()
{
    assert(m_impl->canvas && "finish() called twice");
    // A drawing that failed half-way is no picture: the context says so, or the surface.
    const Status drawn = m_impl->canvas->status();
    m_impl->canvas.reset();
    m_impl->context.reset();
    if (!drawn)
        return Error{m_impl->name + ": " + drawn.error()};
    auto picture = std::make_unique<Picture::Impl>();
    picture->name = m_impl->name;
    picture->width = m_impl->size.width;
    picture->height = m_impl->size.height;
    picture->recording = std::move(m_impl->surface);
    return Picture::fromImpl(std::move(picture));
}

Picture PictureRecorder::sharedCopy(const Picture& picture)
{
    const Picture::Impl& from = picture.impl();
    auto impl = std::make_unique<Picture::Impl>();
    impl->name = from.name;
    impl->width = from.width;
    impl->height = from.height;
    impl->raster = from.raster;
    if (from.recording)
        impl->recording.reset(cairo_surface_reference(from.recording.get()));
    return Picture::fromImpl(std::move(impl));
}

} // namespace platform
