/*
 * Decodes base64 by shifting each symbol's six bits into a bit buffer and taking out a byte
 * whenever eight or more bits have gathered. Symbols are looked up in a 256-entry table built at
 * compile time from the alphabet. White space is skipped, the first "=" ends decoding so nothing
 * after it is read, and error positions count from one over the raw text.
 */
#include "platform/picture/Base64.h"

#include <array>

namespace platform {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> makeDecodeTable()
{
    std::array<int, 256> table{};
    // Every byte outside the alphabet, '=' and white space included, maps to -1; the loop then
    // stores each of the 64 symbols' indexes.
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}
constexpr std::array<int, 256> kDecodeTable = makeDecodeTable();

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

} // namespace

Result<std::string> decodeBase64(std::string_view text)
{
    std::string bytes;
    // Four symbols carry three bytes, so 8 characters reserve 6 bytes.
    bytes.reserve(text.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    std::size_t symbols = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '=')
            break;
        if (isSpace(c))
            continue;
        const int value = kDecodeTable[static_cast<unsigned char>(c)];
        if (value == kNotInAlphabet) {
            return Error{"base64 text: character " + std::to_string(pos + 1) +
                               " is not in the base64 alphabet"};
        }
        ++symbols;
        // Only the low bits+6 bits are ever read, so high bits pushed out of the unsigned buffer
        // do no harm.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    // A trailing group of 2 symbols gives one byte and a group of 3 gives two, but 1 symbol holds
    // only 6 bits. For example, "QQ" gives 12 bits, and (1040 >> 4) & 0xFF is 65, the byte 'A';
    // "Q" alone is an error.
    if (symbols % 4 == 1)
        return Error{"base64 text: it ends in the middle of a byte"};
    return bytes;
}

} // namespace platform
