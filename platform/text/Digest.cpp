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

std::array<unsigned char, 32> sha256(std::string_view bytes)
{
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

std::string sha256Hex64(std::string_view text)
{
    const std::array<unsigned char, 32> digest = sha256(text);
    std::string hex;
    for (std::size_t i = 0; i < 8; ++i) {
        hex += kLowerHexDigits[digest[i] >> 4];
        hex += kLowerHexDigits[digest[i] & 0xF];
    }
    return hex;
}

} // namespace platform
