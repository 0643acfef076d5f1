#pragma once

#include "platform/Result.h"
#include "platform/internal/CairoHandles.h"

#include <librsvg/rsvg.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace platform::internal {

// Whether the renderer reads the bytes as an SVG rather than a raster picture: they start, after
// a byte order mark and white space, with "<", or as XML in UTF-16, UTF-32 or EBCDIC does.
bool looksLikeSvg(std::string_view bytes);

char lowerAscii(char c);

// "<name>: not a readable SVG: <why>"
Error notReadableSvg(std::string_view name, const std::string& why);

// The line, counted from 1, on which the byte at `at` of the text stands.
std::size_t lineAt(std::string_view text, std::size_t at);

// Reads the SVG for the checks that run before the renderer sees it, which must read the same
// characters: fails with "<name>: not a readable SVG: <why>" where they would not, for text not
// in UTF-8 ("not UTF-8 text: give it in UTF-8", as UTF-16, or with a zero byte) or declaring an
// encoding other than UTF-8, US-ASCII, ISO-8859-n or windows-125n (in UTF-7 "+AGQ-ata:" is
// "data:" to the renderer alone), and with "<why> at line <n>" where it is no well-formed XML.
Status parseSvg(pugi::xml_document& document, std::string_view bytes, std::string_view name);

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
