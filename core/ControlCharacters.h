#pragma once

#include <string>
#include <string_view>

namespace core {

// Outside text (a delivery's names, product ids, a peer's answers) made safe to show in a
// terminal or to write into a tab-separated line: every control character, C0 except those in
// `keep`, DEL and the C1 range U+0080 to U+009F, and every bidi embedding, override or isolate
// (U+202A to U+202E, U+2066 to U+2069, which reorder what is shown around them) is written as a
// visible escape ("\x1B", "\u009B", "\u202E"); so is a byte that is no UTF-8 from 0x80 to
// 0x9F, which an 8-bit terminal takes for a C1 control ("\x9B"). Everything else, other UTF-8
// and other bytes that are no UTF-8 included, stays as it is.
std::string escapeControlCharacters(std::string_view text, std::string_view keep = {});

} // namespace core
