#pragma once

#include "platform/internal/CairoHandles.h"

#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace platform::internal {

// The pixels of a raster picture, decoded once and shared by every Picture made from the same
// bytes (see findDecoded), with copies of them reduced by halves: a picture is drawn from the
// smallest copy that still has the pixels its rectangle needs, so that a logo of 5000x5000
// pixels printed 3 cm wide is drawn, and embedded in a PDF, from some 900 pixels a side, not
// from 25 million. Each copy is made once and serves every page and every document after, so
// that a PDF holds one image of it. Thread-safe.
class DecodedRaster {
public:
    // `pixels`: an image surface in a good state.
    explicit DecodedRaster(CairoSurface pixels);

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::size_t bytes() const;

    // The surface to draw the picture from into a rectangle of needWidth x needHeight pixels:
    // the decoded pixels themselves while they are fewer than twice the need on either side,
    // else a copy reduced by as many halves as keep it at least that large. Owned here, valid
    // as long as this object lives; the decoded pixels where a copy cannot be made.
    cairo_surface_t* surfaceFor(double needWidth, double needHeight) const;

private:
    CairoSurface m_pixels;
    int m_width = 0;
    int m_height = 0;
    mutable std::mutex m_mutex;
    mutable std::map<int, CairoSurface> m_reduced; // by the number of halvings
};

// The raster decoded from exactly these bytes earlier in the run, if it is still kept: a
// product's QR code is decoded once for the layout and the print pass, and a page background's
// bitmaps once for every document of a run. nullptr otherwise.
std::shared_ptr<const DecodedRaster> findDecoded(std::string_view bytes);
// Keeps a raster decoded from these bytes for findDecoded: the ones found or kept last, within
// a bound of memory (their pixels and their bytes); older ones go.
void keepDecoded(std::string_view bytes, std::shared_ptr<const DecodedRaster> raster);

} // namespace platform::internal
