#pragma once

#include "core/Result.h"

#include <QImage>

#include <cstdint>

namespace layout {
class TOutput;
}

namespace desktop {

// What a sheet image is drawn with: the sheet's background colour (Windows blue-green-red)
// and the resolution the engine was set to, in pixels per millimetre.
struct SeitenbildOptionen {
    std::uint32_t bgColor = 0xFFFFFF;
    float pixelProMmX = 0;
    float pixelProMmY = 0;
};

// Draws sheet `blatt` (from 1) of a laid-out engine into a new image as large as the engine's
// sheet: the sheet in its background colour, the unprintable gutter bands hatched in silver,
// then the engine's drawing through a canvas over the image's pixels. The engine borrows
// the canvas only during the call. An error names the sheet.
core::Result<QImage> SeitenbildZeichnen(layout::TOutput& ausgabe, int blatt,
                                        const SeitenbildOptionen& optionen);

} // namespace desktop
