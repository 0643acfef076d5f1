/*
 * Holds a decoded image surface and hands out, for a size it will be drawn at, either the full
 * surface or a copy shrunk by a power of two. surfaceFor chooses how many halvings still leave
 * enough pixels. The first time a halving count is asked for, it makes that copy under the mutex
 * and keeps it in m_reduced. When the copy cannot be made, it returns the full pixels instead.
 * bytes reports the memory of the full surface only.
 */
#include "platform/picture/internal/DecodedRaster.h"

#include <algorithm>
#include <cmath>

namespace platform::internal {

namespace {

// A copy of `pixels` of width x height pixels, filtered so that thin lines and small text of a
// logo stay; in its error state when it cannot be made.
CairoSurface reducedCopy(cairo_surface_t* pixels, int fromWidth, int fromHeight, int width,
                         int height)
{
    // ARGB32 keeps transparency whatever the format of the source.
    CairoSurface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS)
        return copy;
    CairoContext cr(cairo_create(copy.get()));
    // Maps the source's whole extent onto the copy's size.
    cairo_scale(cr.get(), double(width) / fromWidth, double(height) / fromHeight);
    cairo_set_source_surface(cr.get(), pixels, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    // PAD repeats the edge pixels, so filtering at the border does not blend in transparent black.
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    // SOURCE replaces the pixels instead of blending over them, so alpha is copied as it is.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        return CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_INVALID, 0, 0));
    cairo_surface_flush(copy.get());
    return copy;
}

} // namespace

DecodedRaster::DecodedRaster(CairoSurface pixels)
    : m_pixels(std::move(pixels)),
      m_width(cairo_image_surface_get_width(m_pixels.get())),
      m_height(cairo_image_surface_get_height(m_pixels.get()))
{
}

std::size_t DecodedRaster::bytes() const
{
    // Stride times height is the whole pixel buffer, including any padding at the end of each row.
    return static_cast<std::size_t>(cairo_image_surface_get_stride(m_pixels.get())) *
           static_cast<std::size_t>(m_height);
}

cairo_surface_t* DecodedRaster::surfaceFor(double needWidth, double needHeight) const
{
    // Halvings that leave at least the pixels needed on both sides.
    const double spare =
        std::min(m_width / std::max(needWidth, 1.0), m_height / std::max(needHeight, 1.0));
    // For example, 1000 pixels drawn at 240 gives spare 4.17 and log2 2.06, so two halvings and a
    // copy of 250 pixels, still at least 240. Below 2 nothing is halved, and the clamp to 1 avoids
    // a division by zero.
    const int halvings = spare >= 2.0 ? static_cast<int>(std::floor(std::log2(spare))) : 0;
    if (halvings == 0)
        return m_pixels.get();
    // The lock covers the map and the making of the copy, so two threads asking for the same count
    // make it only once.
    const std::lock_guard lock(m_mutex);
    auto [at, made] = m_reduced.try_emplace(halvings);
    if (made) {
        // Dividing rounds up so the copy keeps at least the pixels needed: 1001 pixels with
        // divisor 4 gives 251, and max(1, …) prevents a zero-sized copy.
        const int divisor = 1 << halvings;
        at->second = reducedCopy(m_pixels.get(), m_width, m_height,
                                 std::max(1, (m_width + divisor - 1) / divisor),
                                 std::max(1, (m_height + divisor - 1) / divisor));
    }
    // A failed copy stays in the map, so later calls fall back to the full pixels without trying
    // again.
    if (cairo_surface_status(at->second.get()) != CAIRO_STATUS_SUCCESS)
        return m_pixels.get();
    return at->second.get();
}

} // namespace platform::internal
