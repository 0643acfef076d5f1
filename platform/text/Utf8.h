#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Well-formed UTF-8 throughout: no overlong forms, no surrogates, nothing above U+10FFFF.

// The byte order mark some editors write at the start of a UTF-8 file.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// U+FFFD, which stands for a character that could not be read.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 form of a code point, which must be valid.
void appendUtf8(std::string& out, char32_t codePoint);

// Reads the code point at `pos` and advances `pos` past it. On a malformed or cut-short
// sequence it returns false and leaves `pos` where it was.
bool nextCodePoint(std::string_view utf8, std::size_t& pos, char32_t& codePoint);

// As nextCodePoint, for readers that go on past damage: a malformed sequence yields U+FFFD
// and advances `pos` by one byte.
char32_t nextCodePointOrReplacement(std::string_view utf8, std::size_t& pos);

bool isValidUtf8(std::string_view text);

} // namespace platform
