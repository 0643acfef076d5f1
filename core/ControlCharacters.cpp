#include "core/ControlCharacters.h"

#include <cstddef>

namespace core {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

std::string hex(unsigned value, int digits)
{
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int at = digits - 1; at >= 0; --at, value >>= 4)
        text[static_cast<std::size_t>(at)] = kHexDigits[value & 0xF];
    return text;
}

} // namespace

std::string escapeControlCharacters(std::string_view text, std::string_view keep)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool c0 = byte < 0x20 || byte == 0x7F;
        if (c0 && keep.find(static_cast<char>(byte)) == std::string_view::npos) {
            out += "\\x" + hex(byte, 2);
            continue;
        }
        // U+0080 to U+009F are encoded as C2 80 to C2 9F in UTF-8.
        const bool c1 = byte == 0xC2 && at + 1 < text.size() &&
                        static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        if (c1) {
            out += "\\u00" + hex(static_cast<unsigned char>(text[++at]), 2);
            continue;
        }
        out += text[at];
    }
    return out;
}

} // namespace core
