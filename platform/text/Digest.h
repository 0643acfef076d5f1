#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

// The 64-bit FNV-1a digest of the bytes of `text`, as sixteen lower-case hexadecimal digits: the
// same on every run and machine, so that it can name a file for a text. Not for secrets, and not
// where two texts must not be made to meet: a pair with one digest is easily made.
std::string digestHex(std::string_view text);

// The SHA-256 digest of the bytes of `bytes`.
std::array<unsigned char, 32> sha256(std::string_view bytes);

// The first 64 bits of the SHA-256 digest of the bytes of `text`, as sixteen lower-case
// hexadecimal digits: the same on every run and machine. Two texts with one such code are found
// only by trying some four billion texts, so it tells apart names that a user could otherwise
// make meet on purpose.
std::string sha256Hex64(std::string_view text);

} // namespace platform
