#include "platform/canvas/internal/PicturePainter.h"

#include "platform/picture/internal/PictureImpl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// The pixels a rectangle of the canvas needs on each side: its size on the canvas, which lays
// documents out at the print resolution (600 dpi in a PDF), or on the device where that is
// finer (a preview zoomed in far).
std::pair<double, double> neededPixels(cairo_t* cr, const DevRect& r)
{
    double wx = r.width(), wy = 0;
    double hx = 0, hy = r.height();
    cairo_user_to_device_distance(cr, &wx, &wy);
    cairo_user_to_device_distance(cr, &hx, &hy);
    return {std::max<double>(r.width(), std::hypot(wx, wy)),
            std::max<double>(r.height(), std::hypot(hx, hy))};
}

void paintRaster(const Picture::Impl& picture, cairo_t* cr, const DevRect& r)
{
    const auto [needWidth, needHeight] = neededPixels(cr, r);
    cairo_surface_t* pixels = picture.raster->surfaceFor(needWidth, needHeight);
    const int width = cairo_image_surface_get_width(pixels);
    const int height = cairo_image_surface_get_height(pixels);
    const double scaleX = double(r.width()) / width;
    const double scaleY = double(r.height()) / height;
    cairo_scale(cr, scaleX, scaleY);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    // Enlarged pictures (QR codes, small logos) keep sharp pixels, as the old device stretch
    // did; reduced ones are filtered so they do not lose thin lines.
    const bool enlarged = scaleX >= 1.0 && scaleY >= 1.0;
    cairo_pattern_set_filter(pattern, enlarged ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    // Padding keeps a filtered picture's edges from fading into the page where cairo draws the
    // pixels itself. A PDF (or a recording, which may end in one) leaves the filtering to its
    // reader, and cairo would embed a padded copy of the picture on every page instead of one
    // image for the document.
    const bool pixelsDrawnHere =
        cairo_surface_get_type(cairo_get_group_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
    cairo_pattern_set_extend(pattern, pixelsDrawnHere ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
}

// Replays the recorded calls; the PDF surface keeps them as vectors, so neither filter nor
// padding is set (either would make cairo fall back to a bitmap).
void paintRecording(const Picture::Impl& picture, cairo_t* cr, double scaleX, double scaleY)
{
    cairo_scale(cr, scaleX, scaleY);
    cairo_set_source_surface(cr, picture.recording.get(), 0, 0);
    cairo_paint(cr);
}

void paintContent(const Picture::Impl& picture, cairo_t* cr, const DevRect& r)
{
    const double scaleX = double(r.width()) / picture.width;
    const double scaleY = double(r.height()) / picture.height;
    if (picture.recording)
        paintRecording(picture, cr, scaleX, scaleY);
    else
        paintRaster(picture, cr, r);
}

} // namespace

void paintPicture(const Picture& picture, cairo_t* cr, const DevRect& r, RasterOp op)
{
    const Picture::Impl& impl = picture.impl();
    if (r.width() <= 0 || r.height() <= 0 || impl.width <= 0 || impl.height <= 0)
        return;

    cairo_save(cr);
    cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
    cairo_clip(cr);
    cairo_translate(cr, r.left, r.top);
    switch (op) {
    case RasterOp::Copy:
        paintContent(impl, cr, r);
        break;
    case RasterOp::And:
        // Multiplying keeps the darker of picture and page per channel: white parts of the
        // picture leave the page as it was, black stays black.
        cairo_push_group(cr);
        paintContent(impl, cr, r);
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_paint(cr);
        break;
    }
    cairo_restore(cr);
}

} // namespace platform
