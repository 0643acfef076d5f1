#pragma once

#include "platform/Result.h"
#include "platform/internal/CairoHandles.h"

#include <librsvg/rsvg.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::internal {

// Whether the renderer reads the bytes as an SVG rather than a raster picture: they start, after
// a byte order mark and white space, with "<", or as XML in UTF-16, UTF-32 or EBCDIC does.
bool looksLikeSvg(std::string_view bytes);

// "<name>: not a readable SVG: <why>"
Error notReadableSvg(std::string_view name, const std::string& why);

// The renderer's reading of the SVG, its lengths taken at 96 CSS pixels per inch; fails with
// "<name>: not a readable SVG: <why>". Pictures it refers to are decoded only when it is drawn.
Result<GObjectHandle<RsvgHandle>> openSvg(std::string_view bytes, std::string_view name);

struct SvgSize {
    double width = 0;
    double height = 0;
};
// The size an SVG is drawn at by default, in CSS pixels: its width and height, or its view
// box's where they are relative or missing. Nothing when it has neither, or one below a pixel.
std::optional<SvgSize> svgSizeOf(RsvgHandle* handle);

} // namespace platform::internal
