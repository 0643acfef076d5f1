#pragma once

#include "platform/Result.h"
#include "platform/canvas/Canvas.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Size in device pixels, the resolution of the image, and the colour the image starts with.
// The canvas draws at the image's resolution, or at canvasDpi when that is set: its drawing is
// then scaled to the image, so that a sheet laid out at a printer's resolution shows at a
// screen's; the layout engine reads canvasDpi back from the canvas, and a line is at least
// one image pixel wide.
struct ImageSurfaceOptions {
    DevSize size;
    double dpiX = 96.0;
    double dpiY = 96.0;
    Colorref background = 0xFFFFFF;
    double canvasDpi = 0.0; // 0: the image's own resolution
};

// An offscreen ARGB bitmap with a canvas that draws into it: preview pages, label bitmaps,
// PNG export.
class ImageSurface {
public:
    // Fails for a size outside 1 to 32767 pixels on either axis.
    static Result<std::unique_ptr<ImageSurface>> create(const ImageSurfaceOptions& options);
    // A surface over pixels the caller owns, such as a toolkit's image: premultiplied ARGB,
    // 32 bits per pixel in native byte order, `stride` bytes per row, options.size large.
    // The pixels are drawn over as they are (the background option is not painted) and
    // must outlive the surface; all drawing has reached them once the surface is gone.
    static Result<std::unique_ptr<ImageSurface>>
    createForPixels(unsigned char* pixels, int stride, const ImageSurfaceOptions& options);
    ~ImageSurface();
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    // Valid as long as the surface lives.
    Canvas& canvas();
    DevSize size() const;
    // The colour at a pixel, without its alpha; x and y must lie inside the image.
    Rgb pixel(int x, int y) const;

    Result<std::string> encodePng() const;
    // Written under a temporary name and renamed, so the target is never half written.
    Status writePng(const std::filesystem::path& target) const;

private:
    struct Impl;
    explicit ImageSurface(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
