#pragma once

#include <string_view>

namespace platform {

// True when `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF. PDF text strings and XMP are written from such text only.
bool isValidUtf8(std::string_view text);

} // namespace platform
