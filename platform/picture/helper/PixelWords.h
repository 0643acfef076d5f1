#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::internal {

// cairo's script writer stores a picture's 32-bit pixels as big-endian words and compresses
// those of more than 24 bytes; its interpreter reads such a picture back through a short cut,
// taken when the inflated string is exactly the picture's size, that copies the words into the
// picture without turning them into the machine's order: a replayed picture (a PNG a drawing
// embeds, a filter's result) loses its colours, red and green vanish, magenta turns cyan. A
// string of another size is read through the general path, which turns them.
// Returns the script with a byte added behind the pixels of every such picture, still
// compressed, the rest as it stands; nothing where a picture's pixels cannot be read back.
std::optional<std::string> readablePixelWords(std::string_view script);

} // namespace platform::internal
