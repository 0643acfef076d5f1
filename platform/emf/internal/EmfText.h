#pragma once

#include <string>
#include <string_view>

namespace platform::emf {

// UTF-16LE bytes as UTF-8; unpaired surrogates become U+FFFD, an odd last byte is dropped.
// stopAtNul ends the text at the first NUL (fixed-size name fields).
std::string utf16ToUtf8(std::string_view bytes, bool stopAtNul);
// Bytes of the Windows Western code page as UTF-8 (read as ISO 8859-1).
std::string latin1ToUtf8(std::string_view bytes);

} // namespace platform::emf
