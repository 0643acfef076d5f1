#include "platform/text/Utf8.h"

#include <cstdint>

namespace platform {

namespace {

// Per sequence length: the lead byte's payload mask and the smallest code point that
// needs this length (anything below is an overlong form).
struct SequenceForm {
    unsigned char leadMask;
    char32_t minimum;
};
constexpr SequenceForm kForms[] = {{0x7F, 0}, {0x1F, 0x80}, {0x0F, 0x800}, {0x07, 0x10000}};

std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 0;
}

} // namespace

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool nextCodePoint(std::string_view utf8, std::size_t& pos, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || pos + length > utf8.size())
        return false;
    char32_t cp = lead & kForms[length - 1].leadMask;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[pos + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (next & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (cp < kForms[length - 1].minimum || surrogate || cp > 0x10FFFF)
        return false;
    codePoint = cp;
    pos += length;
    return true;
}

char32_t nextCodePointOrReplacement(std::string_view utf8, std::size_t& pos)
{
    char32_t cp = 0;
    if (nextCodePoint(utf8, pos, cp))
        return cp;
    ++pos;
    return kReplacementCharacter;
}

bool isValidUtf8(std::string_view text)
{
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (!nextCodePoint(text, pos, cp))
            return false;
    }
    return true;
}

} // namespace platform
