#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace platform {

// Why the glyph a font shows for a character code draws nothing (no glyph, .notdef, an empty
// outline, a damaged glyph program); nullopt when it draws the character.
using GlyphProblem = std::function<std::optional<std::string>(std::uint32_t code)>;

// One line naming the characters of the text layer (the font's ToUnicode map) that the font
// shows through a glyph that draws nothing, or nullopt when every visible character shown is
// drawn. Blanks and invisible format characters need no outline.
std::optional<std::string> undrawnCharacters(const std::string& font, QPDFObjectHandle toUnicode,
                                             const std::set<std::uint32_t>& shownCodes,
                                             const GlyphProblem& problemOf);

} // namespace platform
