#include "core/ControlCharacters.h"

#include "platform/text/Utf8.h"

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

// Code points that change how a terminal or an editor shows the text around them: the bidi
// embeddings, overrides and isolates, with which "exe.txt" can be made to show as "txt.exe".
bool isBidiControl(char32_t codePoint)
{
    return (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

} // namespace

std::string escapeControlCharacters(std::string_view text, std::string_view keep)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            const bool c0 = byte < 0x20 || byte == 0x7F;
            if (c0 && keep.find(static_cast<char>(byte)) == std::string_view::npos)
                out += "\\x" + hex(byte, 2);
            else
                out += text[at];
            ++at;
            continue;
        }
        std::size_t next = at;
        char32_t codePoint = 0;
        if (!platform::nextCodePoint(text, next, codePoint)) {
            // A byte that is no UTF-8: from 0x80 to 0x9F a terminal of 8-bit controls reads it
            // as one (0x9B opens a command as ESC [ does).
            if (byte <= 0x9F)
                out += "\\x" + hex(byte, 2);
            else
                out += text[at];
            ++at;
            continue;
        }
        // U+0080 to U+009F, the C1 controls, and the bidi controls.
        if (codePoint <= 0x9F || isBidiControl(codePoint))
            out += "\\u" + hex(static_cast<unsigned>(codePoint), 4);
        else
            out.append(text.substr(at, next - at));
        at = next;
    }
    return out;
}

} // namespace core
