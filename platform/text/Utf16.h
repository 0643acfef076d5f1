#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class ByteOrder { LittleEndian, BigEndian };

// UTF-16 bytes (without a byte order mark) as UTF-8.
struct Utf16Text {
    std::string utf8;
    // False when the bytes are not well-formed UTF-16: an unpaired surrogate (which became
    // U+FFFD) or an odd last byte (which was dropped).
    bool wellFormed = true;
};
Utf16Text utf16ToUtf8(std::string_view bytes, ByteOrder order);

// Well-formed UTF-8 as UTF-16 bytes, without a byte order mark.
std::string utf8ToUtf16(std::string_view utf8, ByteOrder order);

} // namespace platform
