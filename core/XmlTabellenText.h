#pragma once

#include <string>
#include <string_view>

namespace core {

// Plain multi-line text as an XML table text: every CR LF-separated line
// becomes one row; with two columns each row has an empty first cell and the
// line in the second. Blank lines (CR LF CR LF) are joined into one break, or
// with keepBlankLines kept as a row holding two blanks. Cells are CDATA
// sections; a "]]>" in the text is split across two sections so it cannot end
// one early. A text that already starts with "<?" is returned unchanged.
std::string TextAlsXmlTabelle(std::string_view text, bool twoColumns, bool keepBlankLines);

} // namespace core
