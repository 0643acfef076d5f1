#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text in plain ASCII Latin letters where a standard reading exists: Latin letters with
// diacritics lose them (ế to e, ł to l, ș to s), Cyrillic and Greek are romanised. Characters
// of other scripts (Chinese, Japanese, Korean, ...) stand as they are. UTF-8 in and out.
std::string plainLatin(std::string_view utf8);

} // namespace platform
