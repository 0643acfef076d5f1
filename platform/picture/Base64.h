#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace platform {

// Decodes Base64 with the standard alphabet (RFC 4648). White space (the line breaks of a
// wrapped text) is skipped; "=" ends the data. Any other character outside the alphabet is an
// error naming its position, and so is a lone trailing character that holds no whole byte.
Result<std::string> decodeBase64(std::string_view text);

} // namespace platform
