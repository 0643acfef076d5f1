#include "platform/canvas/ImageSurface.h"

#include "platform/canvas/internal/CairoCanvasFactory.h"
#include "platform/internal/CairoHandles.h"
#include "platform/file/AtomicFile.h"

#include <cassert>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr int kMaxImageSide = 32767;

Status checkSize(DevSize size)
{
    if (size.width >= 1 && size.height >= 1 && size.width <= kMaxImageSide &&
        size.height <= kMaxImageSide) {
        return {};
    }
    return Error{"image surface: size " + std::to_string(size.width) + "x" +
                 std::to_string(size.height) + " is outside 1 to " +
                 std::to_string(kMaxImageSide) + " pixels"};
}

DeviceCaps imageCaps(const ImageSurfaceOptions& options)
{
    DeviceCaps caps;
    caps.physicalSize = options.size;
    caps.dpiX = options.dpiX;
    caps.dpiY = options.dpiY;
    if (options.canvasDpi > 0.0) {
        caps.physicalSize = {
            static_cast<int>(std::lround(options.size.width * options.canvasDpi / options.dpiX)),
            static_cast<int>(std::lround(options.size.height * options.canvasDpi / options.dpiY))};
        caps.dpiX = caps.dpiY = options.canvasDpi;
    }
    caps.printableSize = caps.physicalSize;
    return caps;
}

// The canvas over the image's context, scaled when it draws at a resolution of its own.
std::unique_ptr<Canvas> imageCanvas(cairo_t* cr, const ImageSurfaceOptions& options)
{
    if (options.canvasDpi > 0.0)
        cairo_scale(cr, options.dpiX / options.canvasDpi, options.dpiY / options.canvasDpi);
    return createCairoCanvas(cr, imageCaps(options));
}

} // namespace

struct ImageSurface::Impl {
    CairoSurface surface;
    CairoContext context;
    std::unique_ptr<Canvas> canvas;
};

ImageSurface::ImageSurface(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

ImageSurface::~ImageSurface() = default;

Result<std::unique_ptr<ImageSurface>> ImageSurface::create(const ImageSurfaceOptions& options)
{
    const DevSize size = options.size;
    if (Status fits = checkSize(size); !fits)
        return Error{fits.error()};
    auto impl = std::make_unique<Impl>();
    impl->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    if (cairo_surface_status(impl->surface.get()) != CAIRO_STATUS_SUCCESS) {
        return Error{std::string("image surface: ") +
                           cairo_status_to_string(cairo_surface_status(impl->surface.get()))};
    }
    impl->context.reset(cairo_create(impl->surface.get()));
    const Rgb background = rgbFromColorref(options.background);
    cairo_set_source_rgb(impl->context.get(), background.red / 255.0, background.green / 255.0,
                         background.blue / 255.0);
    cairo_paint(impl->context.get());

    impl->canvas = imageCanvas(impl->context.get(), options);
    return std::unique_ptr<ImageSurface>(new ImageSurface(std::move(impl)));
}

Result<std::unique_ptr<ImageSurface>>
ImageSurface::createForPixels(unsigned char* pixels, int stride, const ImageSurfaceOptions& options)
{
    const DevSize size = options.size;
    if (Status fits = checkSize(size); !fits)
        return Error{fits.error()};
    assert(stride >= 4 * size.width && "a row holds at least its pixels");
    auto impl = std::make_unique<Impl>();
    impl->surface.reset(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32,
                                                            size.width, size.height, stride));
    if (cairo_surface_status(impl->surface.get()) != CAIRO_STATUS_SUCCESS) {
        return Error{std::string("image surface: ") +
                     cairo_status_to_string(cairo_surface_status(impl->surface.get()))};
    }
    impl->context.reset(cairo_create(impl->surface.get()));
    impl->canvas = imageCanvas(impl->context.get(), options);
    return std::unique_ptr<ImageSurface>(new ImageSurface(std::move(impl)));
}

Canvas& ImageSurface::canvas()
{
    return *m_impl->canvas;
}

DevSize ImageSurface::size() const
{
    return {cairo_image_surface_get_width(m_impl->surface.get()),
            cairo_image_surface_get_height(m_impl->surface.get())};
}

Rgb ImageSurface::pixel(int x, int y) const
{
    cairo_surface_t* surface = m_impl->surface.get();
    assert(x >= 0 && y >= 0 && x < size().width && y < size().height && "pixel outside the image");
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + 4 * x, sizeof argb);
    // Cairo stores premultiplied alpha; undo it so a half-covered pixel reads as its colour.
    const unsigned alpha = argb >> 24;
    const auto channel = [alpha](unsigned value) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
    };
    return {channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF), channel(argb & 0xFF)};
}

Result<std::string> ImageSurface::encodePng() const
{
    std::string png;
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(m_impl->surface.get(), appendToString, &png);
    if (status != CAIRO_STATUS_SUCCESS)
        return Error{std::string("png encoding: ") + cairo_status_to_string(status)};
    return png;
}

Status ImageSurface::writePng(const std::filesystem::path& target) const
{
    auto png = encodePng();
    if (!png)
        return Error{target.string() + ": " + png.error()};
    return writeFileAtomically(target, *png);
}

} // namespace platform
