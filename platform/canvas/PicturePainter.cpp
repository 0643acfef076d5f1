#include "platform/canvas/internal/PicturePainter.h"

#include "platform/picture/internal/PictureImpl.h"

namespace platform {

namespace {

void paintRaster(const Picture::Impl& picture, cairo_t* cr, double scaleX, double scaleY)
{
    cairo_scale(cr, scaleX, scaleY);
    cairo_set_source_surface(cr, picture.raster.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    // Enlarged pictures (QR codes, small logos) keep sharp pixels, as the old device stretch
    // did; reduced ones are filtered so they do not lose thin lines.
    const bool enlarged = scaleX >= 1.0 && scaleY >= 1.0;
    cairo_pattern_set_filter(pattern, enlarged ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, picture.width, picture.height);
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

void paintSvg(const Picture::Impl& picture, cairo_t* cr, double scaleX, double scaleY)
{
    // The picture is stretched over the whole rectangle like a bitmap, not fitted with its
    // own aspect ratio; callers that want proportions fit the rectangle first.
    cairo_scale(cr, scaleX, scaleY);
    const RsvgRectangle viewport{0, 0, double(picture.width), double(picture.height)};
    GError* rawError = nullptr;
    rsvg_handle_render_document(picture.svg.get(), cr, &viewport, &rawError);
    GErrorHandle error(rawError);
}

void paintContent(const Picture::Impl& picture, cairo_t* cr, double scaleX, double scaleY)
{
    if (picture.svg)
        paintSvg(picture, cr, scaleX, scaleY);
    else if (picture.recording)
        paintRecording(picture, cr, scaleX, scaleY);
    else
        paintRaster(picture, cr, scaleX, scaleY);
}

} // namespace

void paintPicture(const Picture& picture, cairo_t* cr, const DevRect& r, RasterOp op)
{
    const Picture::Impl& impl = picture.impl();
    if (r.width() <= 0 || r.height() <= 0 || impl.width <= 0 || impl.height <= 0)
        return;
    const double scaleX = double(r.width()) / impl.width;
    const double scaleY = double(r.height()) / impl.height;

    cairo_save(cr);
    cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
    cairo_clip(cr);
    cairo_translate(cr, r.left, r.top);
    switch (op) {
    case RasterOp::Copy:
        paintContent(impl, cr, scaleX, scaleY);
        break;
    case RasterOp::And:
        // Multiplying keeps the darker of picture and page per channel: white parts of the
        // picture leave the page as it was, black stays black.
        cairo_push_group(cr);
        paintContent(impl, cr, scaleX, scaleY);
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_paint(cr);
        break;
    }
    cairo_restore(cr);
}

} // namespace platform
