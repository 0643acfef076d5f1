#pragma once

#include <string>
#include <string_view>

namespace core {

// Outside text (a delivery's names, product ids, a peer's answers) made safe to show in a
// terminal or to write into a tab-separated line: every control character, C0 except those in
// `keep`, DEL and the C1 range U+0080 to U+009F, is written as a visible escape ("\x1B",
// "\u009B"). Everything else, other UTF-8 and bytes that are no UTF-8 included, stays as it is.
std::string escapeControlCharacters(std::string_view text, std::string_view keep = {});

} // namespace core
