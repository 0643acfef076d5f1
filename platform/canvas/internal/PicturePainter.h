#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <cairo.h>

namespace platform {

class Picture;

// Stretches the picture over r on cr (user space in device pixels). An SVG is drawn as
// vectors. A rectangle without area draws nothing.
void paintPicture(const Picture& picture, cairo_t* cr, const DevRect& r, RasterOp op);

} // namespace platform
