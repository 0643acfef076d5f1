#pragma once

#include "platform/canvas/CanvasTypes.h"

namespace platform {

// The x-height of a font as a fraction of its height (the em the canvas sizes fonts by): the
// ink height of a lower-case "x" in the family that actually draws the face, at its weight.
// Measured once per face, character set and weight on the calling thread; 0 when no family
// draws an "x".
double xHeightPerEm(const FontDesc& font);

} // namespace platform
