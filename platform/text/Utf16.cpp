#include "platform/text/Utf16.h"

#include "platform/text/Utf8.h"

namespace platform {

namespace {

char16_t unitAt(std::string_view bytes, std::size_t pos, ByteOrder order)
{
    const auto first = static_cast<unsigned char>(bytes[pos]);
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    return order == ByteOrder::LittleEndian ? static_cast<char16_t>(first | (second << 8))
                                            : static_cast<char16_t>((first << 8) | second);
}

void appendUnit(std::string& out, char16_t unit, ByteOrder order)
{
    const auto low = static_cast<char>(unit & 0xFF);
    const auto high = static_cast<char>(unit >> 8);
    if (order == ByteOrder::LittleEndian) {
        out += low;
        out += high;
    } else {
        out += high;
        out += low;
    }
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

Utf16Text utf16ToUtf8(std::string_view bytes, ByteOrder order)
{
    Utf16Text result;
    result.wellFormed = bytes.size() % 2 == 0;
    const std::size_t end = bytes.size() - bytes.size() % 2;
    result.utf8.reserve(end / 2);
    for (std::size_t pos = 0; pos < end; pos += 2) {
        const char16_t unit = unitAt(bytes, pos, order);
        if (isHighSurrogate(unit) && pos + 2 < end &&
            isLowSurrogate(unitAt(bytes, pos + 2, order))) {
            const char16_t low = unitAt(bytes, pos + 2, order);
            appendUtf8(result.utf8, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00));
            pos += 2;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(result.utf8, kReplacementCharacter);
            result.wellFormed = false;
        } else {
            appendUtf8(result.utf8, unit);
        }
    }
    return result;
}

std::string utf8ToUtf16(std::string_view utf8, ByteOrder order)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = nextCodePointOrReplacement(utf8, pos);
        if (cp < 0x10000) {
            appendUnit(out, static_cast<char16_t>(cp), order);
        } else {
            appendUnit(out, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)), order);
            appendUnit(out, static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)), order);
        }
    }
    return out;
}

} // namespace platform
