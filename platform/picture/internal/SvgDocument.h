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

// White space as XML reads it.
inline constexpr std::string_view kXmlSpace = " \t\r\n";

// "<name>: not a readable SVG: <why>"
Error notReadableSvg(std::string_view name, const std::string& why);

// The line, counted from 1, on which the byte at `at` of the text stands.
std::size_t lineAt(std::string_view text, std::size_t at);

// The SVG with the entities its document type declares replaced by their text and its
// declarations left out, attribute defaults too, for the checks and the renderer to read the
// same text: the renderer would replace them itself, where the checks see none, and an entity
// may hold the data: URL of a picture. Drawing programs declare entities for their namespaces
// (xmlns="&ns_svg;"). Fails with "<name>: not a readable SVG: <why>" for a parameter entity or
// an external one (`external entity "img"`), an entity nested more than 8 levels deep (one that
// refers to itself) and entities adding more than 1 MB in all (a few nested ones may multiply
// to billions of bytes). The lines keep their numbers up to an entity's text with line breaks.
Result<std::string> expandSvgEntities(std::string_view bytes, std::string_view name);

// Whether the SVG's document type has declarations of its own ("<!DOCTYPE svg [...]>").
bool hasOwnDeclarations(std::string_view bytes);

// Reads the SVG for the checks that run before the renderer sees it, which must read the same
// characters: fails with "<name>: not a readable SVG: <why>" where they would not, for text not
// in UTF-8 ("not UTF-8 text: give it in UTF-8", as UTF-16, or with a zero byte) or declaring an
// encoding other than UTF-8, US-ASCII, ISO-8859-n or windows-125n (in UTF-7 "+AGQ-ata:" is
// "data:" to the renderer alone), with declarations in its document type, which the checks do
// not read (the renderer reads those of an SVG it embeds; expandSvgEntities leaves none in an
// SVG file), and with "<why> at line <n>" where it is no well-formed XML.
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
