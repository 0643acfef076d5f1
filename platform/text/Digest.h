#pragma once

#include <string>
#include <string_view>

namespace platform {

// The 64-bit FNV-1a digest of the bytes of `text`, as sixteen lower-case hexadecimal digits: the
// same on every run and machine, so that it can name a file for a text. Not for secrets.
std::string digestHex(std::string_view text);

} // namespace platform
