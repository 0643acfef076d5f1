#pragma once

#include "platform/text/Utf8.h"

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::dataset::internal {

// appendUtf8, nextCodePoint and isValidUtf8 come from platform/text/Utf8.h.
std::size_t codePointCount(std::string_view utf8);
// UTF-16 code units the text needs (2 for a code point above U+FFFF).
std::size_t utf16Length(std::string_view utf8);

// UTF-16LE bytes to UTF-8; false on an odd byte count or an unpaired surrogate.
bool utf16leToUtf8(std::string_view bytes, std::string& out);
// UTF-8 to UTF-16LE bytes; false on invalid UTF-8.
bool utf8ToUtf16le(std::string_view text, std::string& out);

// Upper case by simple (one-to-one) Unicode case mapping, as filters use it.
std::string toUpper(std::string_view utf8);
std::string toLower(std::string_view utf8);
// Simple case folding, for lookups that ignore case.
std::string foldCase(std::string_view utf8);
// Compares by simple case folding, code point by code point.
std::weak_ordering compareFolded(std::string_view a, std::string_view b);
// A hash that is the same for texts compareFolded finds equal.
std::size_t hashFolded(std::string_view text);

} // namespace platform::dataset::internal
