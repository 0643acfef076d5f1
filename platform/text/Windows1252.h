#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Windows-1252 as the platform converts it: the five bytes the code page leaves undefined
// map to the C1 control of the same number, so every byte survives a round trip.

char32_t windows1252CodePoint(unsigned char byte);
// The byte of a code point; empty when the code page has none for it.
std::optional<unsigned char> windows1252Byte(char32_t codePoint);
std::string windows1252ToUtf8(std::string_view bytes);

} // namespace platform
