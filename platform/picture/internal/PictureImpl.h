#pragma once

#include "platform/internal/CairoHandles.h"
#include "platform/picture/Picture.h"
#include "platform/picture/internal/DecodedRaster.h"

#include <memory>
#include <string>

namespace platform {

// Exactly one of raster and recording is set.
struct Picture::Impl {
    std::string name;
    int width = 0;
    int height = 0;
    // Shared by every picture of the same bytes and every copy of one.
    std::shared_ptr<const internal::DecodedRaster> raster;
    // Drawing calls recorded by a PictureRecorder or drawn from an SVG by the drawing helper,
    // replayed when painted.
    CairoSurface recording;
};

} // namespace platform
