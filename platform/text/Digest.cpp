#include "platform/text/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr char kLowerHexDigits[] = "0123456789abcdef";

} // namespace

std::string digestHex(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        hex[static_cast<std::size_t>(i)] = kLowerHexDigits[hash & 0xF];
    return hex;
}

std::string sha256Hex64(std::string_view text)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    std::string hex;
    for (std::size_t i = 0; i < 8; ++i) {
        hex += kLowerHexDigits[digest[i] >> 4];
        hex += kLowerHexDigits[digest[i] & 0xF];
    }
    return hex;
}

} // namespace platform
