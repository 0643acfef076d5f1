#pragma once

#include "core/StringArray.h"

#include <climits>
#include <string>
#include <string_view>

namespace core {

// Replaces the first occurrence of the pattern (case-sensitive); true when it
// occurred. An empty pattern never occurs. Placeholders are filled with this,
// so only the first of equal placeholders is replaced.
bool TeilstringErsetzen(std::string& text, std::string_view pattern, std::string_view replacement);

// Joins the elements with the separator between them; without includeEmpty,
// empty elements are left out together with their separator.
std::string StringArrayVerbinden(const StringArray& parts, std::string_view separator,
                                 bool includeEmpty);

// Splits at the separator into at most maxParts parts (2 for anything below
// 2); the last part keeps any further separators. The separator is a whole
// text, so a multi-byte character such as "§" is never split inside. An empty
// text gives no parts; an empty separator gives the whole text as one part.
StringArray StringZerlegen(std::string_view text, std::string_view separator,
                           int maxParts = INT_MAX);

// The fields of a tab-separated line. A field that starts with a double quote
// runs to the closing quote, "" standing for one quote, and may hold tabs; a
// missing closing quote takes the rest of the line. Two tabs in a row give an
// empty field; a tab at the end of the line adds none.
StringArray TabZeileZerlegen(std::string_view line);

// "J" for true, "N" for false: the flag characters of the product data.
std::string JaNeinZeichen(bool flag);

std::string WennDannText(bool flag, std::string_view then, std::string_view otherwise);

// True when the text holds more than n line feeds.
bool MehrZeilenAls(std::string_view text, int n);

// True when the text starts with "<?".
bool IstXmlText(std::string_view text);

} // namespace core
