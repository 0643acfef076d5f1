#pragma once

#include <string>
#include <string_view>

namespace core {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves unassigned
// map to the C1 controls of the same number, as the platform's converter does.
std::string windows1252ToUtf8(std::string_view bytes);

// Decodes the UTF-8 sequence at `pos` and advances `pos` past it. A malformed
// sequence yields U+FFFD and advances by one byte.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace core
