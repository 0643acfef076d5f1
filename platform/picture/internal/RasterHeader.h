#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::internal {

// Cairo's limit for image surfaces.
inline constexpr int kMaxRasterSide = 32767;
// A logo scanned at 300 dpi on a whole A4 page has 8.7 million pixels; a picture that
// claims far more is damaged or hostile, and decoding it would take gigabytes.
inline constexpr std::int64_t kMaxRasterPixels = 25'000'000;

bool withinLimits(std::int64_t width, std::int64_t height);
// "<name>: not a readable picture: <why>"
Error notReadable(std::string_view name, const std::string& why);
// "<name>: picture of <width>x<height> pixels is too large"
std::string tooLarge(std::string_view name, std::int64_t width, std::int64_t height);

// Checks what the decoders take on trust before they are handed the bytes: the picture's size
// within the limits, the size of a BMP's header (which the BMP decoder allocates as claimed), the
// size of a GIF's screen and of every frame (one of 0 pixels makes the GIF decoder fail an
// assertion, a large one allocates as claimed), and that a BMP, GIF, PNG or JPEG is whole: its
// pixel data, every block up to the GIF's trailer, every chunk up to the PNG's end chunk, every
// segment up to the JPEG's end-of-image marker, and the image data inside them (RasterData.h): run
// lengths to the BMP's end code, the GIF's first frame, the PNG's inflated rows, the JPEG's
// entropy-coded scans. The decoders draw a picture cut short or damaged with grey or garbled rows,
// or as one of 0 pixels, and report success. Other formats, and damage the decoders report well,
// pass.
Status checkRasterHeader(std::string_view bytes, std::string_view name);
// Whether the bytes start as a BMP, GIF, PNG or JPEG, the formats checkRasterHeader checks.
bool isCheckedRaster(std::string_view bytes);

} // namespace platform::internal
