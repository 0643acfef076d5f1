#include "platform/picture/Picture.h"

#include "platform/file/AtomicFile.h"
#include "platform/picture/Base64.h"
#include "platform/picture/internal/DrawingBound.h"
#include "platform/picture/internal/DrawingScript.h"
#include "platform/picture/internal/PictureImpl.h"
#include "platform/picture/internal/RasterHeader.h"
#include "platform/picture/internal/SvgDocument.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

using internal::tooLarge;
using internal::withinLimits;

std::string errorText(const GError* error)
{
    return error ? error->message : "unknown error";
}

// Converts a row of pixbuf pixels (RGB or RGBA bytes) into cairo's premultiplied ARGB in native
// byte order. `in` and `out` may be the same memory: each pixel is read before it is written.
void convertRow(const guchar* in, std::uint32_t* out, int width, int channels, bool alpha)
{
    for (int x = 0; x < width; ++x, in += channels) {
        const unsigned a = alpha ? in[3] : 255;
        const auto premultiply = [a](unsigned v) { return (v * a + 127) / 255; };
        const unsigned r = a == 255 ? in[0] : premultiply(in[0]);
        const unsigned g = a == 255 ? in[1] : premultiply(in[1]);
        const unsigned b = a == 255 ? in[2] : premultiply(in[2]);
        out[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

const cairo_user_data_key_t kPixbufKey{};

// The pixels of a cairo image, made from the pixbuf's: converted in place when their rows lie
// as cairo's would (RGBA without padding), so that a picture's pixels are held once (a logo of
// 5000x5000 pixels takes 100 MB), the surface then keeping the pixbuf; copied otherwise. A
// surface that could not be made (no memory) comes back in its error state.
CairoSurface surfaceFromPixbuf(GdkPixbuf* pixbuf)
{
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int sourceStride = gdk_pixbuf_get_rowstride(pixbuf);
    const int cairoStride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);

    if (alpha && channels == 4 && sourceStride == cairoStride) {
        guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
        for (int y = 0; y < height; ++y) {
            guchar* row = pixels + static_cast<std::ptrdiff_t>(y) * sourceStride;
            convertRow(row, reinterpret_cast<std::uint32_t*>(row), width, channels, alpha);
        }
        CairoSurface surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width,
                                                                 height, cairoStride));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return surface;
        cairo_surface_set_user_data(surface.get(), &kPixbufKey, g_object_ref(pixbuf),
                                    g_object_unref);
        return surface;
    }
    const guchar* source = gdk_pixbuf_read_pixels(pixbuf);
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return surface;
    unsigned char* target = cairo_image_surface_get_data(surface.get());
    const int targetStride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        convertRow(source + static_cast<std::ptrdiff_t>(y) * sourceStride,
                   reinterpret_cast<std::uint32_t*>(target + y * targetStride), width, channels,
                   alpha);
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The size a picture's header claims, seen before any pixel buffer exists. A size beyond
// the limits asks the loader for a 0x0 picture, which makes it stop without allocating.
struct ClaimedSize {
    int width = 0;
    int height = 0;
    bool refused = false;
};

void onSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data)
{
    auto* claimed = static_cast<ClaimedSize*>(data);
    claimed->width = width;
    claimed->height = height;
    if (withinLimits(width, height))
        return;
    claimed->refused = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Result<std::shared_ptr<const internal::DecodedRaster>> decodeRaster(std::string_view bytes,
                                                                    std::string_view name)
{
    if (Status header = internal::checkRasterHeader(bytes, name); !header)
        return Error{header.error()};
    GObjectHandle<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    ClaimedSize claimed;
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(onSizePrepared), &claimed);
    GError* rawError = nullptr;
    const bool written = gdk_pixbuf_loader_write(
        loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &rawError);
    // The loader must be closed in every case; a failed write has already set the error.
    const bool closed = gdk_pixbuf_loader_close(loader.get(), written ? &rawError : nullptr);
    GErrorHandle error(rawError);
    if (claimed.refused)
        return Error{tooLarge(name, claimed.width, claimed.height)};
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!written || !closed || !pixbuf)
        return internal::notReadable(name, errorText(error.get()));
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    if (!withinLimits(width, height))
        return Error{tooLarge(name, width, height)};
    CairoSurface pixels = surfaceFromPixbuf(pixbuf);
    if (const cairo_status_t status = cairo_surface_status(pixels.get()))
        return Error{std::string(name) + ": " + cairo_status_to_string(status)};
    return std::make_shared<const internal::DecodedRaster>(std::move(pixels));
}

// The bytes are decoded once in a run: the same bytes again (a QR code in the layout and the
// print pass, a background's bitmap in every document) share the pixels decoded first.
Result<std::unique_ptr<Picture::Impl>> loadRaster(std::string_view bytes, std::string_view name)
{
    std::shared_ptr<const internal::DecodedRaster> raster = internal::findDecoded(bytes);
    if (!raster) {
        auto decoded = decodeRaster(bytes, name);
        if (!decoded)
            return Error{decoded.error()};
        raster = std::move(*decoded);
        internal::keepDecoded(bytes, raster);
    }
    auto impl = std::make_unique<Picture::Impl>();
    impl->width = raster->width();
    impl->height = raster->height();
    impl->raster = std::move(raster);
    return impl;
}

// The drawing helper loads and draws the SVG within a bound of memory and time; the program
// replays the calls it drew and never reads the SVG itself.
Result<std::unique_ptr<Picture::Impl>> loadSvg(std::string_view bytes, std::string_view name)
{
    const auto drawing = internal::drawBounded(bytes, name);
    if (!drawing)
        return Error{drawing.error()};
    auto recording = internal::replayDrawingScript(*drawing, name);
    if (!recording)
        return Error{recording.error()};

    auto impl = std::make_unique<Picture::Impl>();
    impl->width = static_cast<int>(std::lround(drawing->width));
    impl->height = static_cast<int>(std::lround(drawing->height));
    impl->recording = std::move(*recording);
    return impl;
}

} // namespace

Picture::Picture(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
Picture::Picture(Picture&&) noexcept = default;

Picture Picture::fromImpl(std::unique_ptr<Impl> impl)
{
    return Picture(std::move(impl));
}

Picture& Picture::operator=(Picture&&) noexcept = default;
Picture::~Picture() = default;

Result<Picture> Picture::fromBytes(std::string_view bytes, std::string_view name,
                                   PictureKinds kinds)
{
    if (bytes.empty())
        return Error{std::string(name) + ": no picture data"};
    const bool svg = internal::looksLikeSvg(bytes);
    if (svg && kinds == PictureKinds::Raster)
        return Error{std::string(name) +
                     ": an SVG, which is drawn only from the program's own pictures: give a "
                     "BMP, GIF, PNG or JPEG"};
    auto impl = svg ? loadSvg(bytes, name) : loadRaster(bytes, name);
    if (!impl)
        return Error{impl.error()};
    (*impl)->name = name;
    return Picture(std::move(*impl));
}

Result<Picture> Picture::fromFile(const std::filesystem::path& file, PictureKinds kinds)
{
    auto bytes = readWholeFile(file, kMaxPictureFileBytes);
    if (!bytes)
        return Error{bytes.error()};
    return fromBytes(*bytes, file.string(), kinds);
}

Result<Picture> Picture::fromBase64(std::string_view text, std::string_view name)
{
    auto bytes = decodeBase64(text);
    if (!bytes)
        return Error{std::string(name) + ": " + bytes.error()};
    return fromBytes(*bytes, name, PictureKinds::Raster);
}

int Picture::width() const
{
    return m_impl->width;
}

int Picture::height() const
{
    return m_impl->height;
}

bool Picture::isVector() const
{
    return m_impl->recording != nullptr;
}

const std::string& Picture::name() const
{
    return m_impl->name;
}

} // namespace platform
