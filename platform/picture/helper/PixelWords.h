#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::internal {

// cairo's script writer stores a picture's pixels as big-endian words and compresses those of
// more than 24 bytes; its interpreter reads them back through a short cut that inflates them
// straight into the picture without turning the words back into the machine's order, so a
// replayed picture (a PNG a drawing embeds, a filter's result) loses its colours: red and green
// vanish, magenta turns cyan. Read uncompressed, the same words are turned as they must be.
// Returns the script with every compressed picture of such words (ARGB32, RGB30, RGB16_565)
// written uncompressed, the rest as it stands; nothing where one cannot be read back.
std::optional<std::string> uncompressPixelWords(std::string_view script);

} // namespace platform::internal
