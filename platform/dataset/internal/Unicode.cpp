#include "platform/dataset/internal/Unicode.h"

#include <unicode/uchar.h>

#include <cstdint>
#include <cstring>

namespace platform::dataset::internal {

std::size_t codePointCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::size_t utf16Length(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        count += (b & 0xC0) != 0x80;
        count += (b & 0xF8) == 0xF0; // a four-byte form needs a surrogate pair
    }
    return count;
}

namespace {

char16_t utf16Unit(const unsigned char* at)
{
    return static_cast<char16_t>(at[0] | (at[1] << 8));
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Texts are mostly ASCII: they go four UTF-16LE units (eight bytes) at a time.
constexpr std::uint64_t kNonAsciiBits = 0xFF80FF80FF80FF80ull;

std::uint64_t fourUnits(const unsigned char* at)
{
    std::uint64_t units = 0;
    std::memcpy(&units, at, sizeof units);
    return units;
}

// The low bytes of four ASCII units, in order.
std::uint32_t packAscii(std::uint64_t units)
{
    units = (units | (units >> 8)) & 0x0000FFFF0000FFFFull;
    return static_cast<std::uint32_t>(units | (units >> 16));
}

// The UTF-8 length of `count` UTF-16LE units, or npos when they are not valid UTF-16.
std::size_t utf8LengthOfUtf16(const unsigned char* in, std::size_t count)
{
    std::size_t length = 0;
    std::size_t i = 0;
    while (i < count) {
        if (i + 8 <= count && ((fourUnits(in + 2 * i) | fourUnits(in + 2 * i + 8)) &
                               kNonAsciiBits) == 0) {
            length += 8;
            i += 8;
            continue;
        }
        const char16_t u = utf16Unit(in + 2 * i);
        ++i;
        if (u < 0x80) {
            length += 1;
        } else if (u < 0x800) {
            length += 2;
        } else if (isHighSurrogate(u)) {
            if (i == count || !isLowSurrogate(utf16Unit(in + 2 * i)))
                return std::string_view::npos;
            ++i;
            length += 4;
        } else if (isLowSurrogate(u)) {
            return std::string_view::npos;
        } else {
            length += 3;
        }
    }
    return length;
}

} // namespace

bool utf16leToUtf8(std::string_view bytes, std::string& out)
{
    // Loaded tables hold millions of these texts: the first pass checks the units and
    // sizes the text exactly, the second writes it in place.
    if (bytes.size() % 2 != 0)
        return false;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t count = bytes.size() / 2;
    const std::size_t length = utf8LengthOfUtf16(in, count);
    if (length == std::string_view::npos)
        return false;
    out.clear();
    out.resize(length);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    std::size_t i = 0;
    while (i < count) {
        if (i + 4 <= count) {
            const std::uint64_t units = fourUnits(in + 2 * i);
            if ((units & kNonAsciiBits) == 0) {
                const std::uint32_t packed = packAscii(units);
                std::memcpy(o, &packed, sizeof packed);
                o += sizeof packed;
                i += 4;
                continue;
            }
        }
        char32_t c = utf16Unit(in + 2 * i);
        ++i;
        if (c < 0x80) {
            *o++ = static_cast<unsigned char>(c);
            continue;
        }
        if (c < 0x800) {
            *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
            continue;
        }
        if (isHighSurrogate(static_cast<char16_t>(c))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16Unit(in + 2 * i) - 0xDC00u);
            ++i;
            *o++ = static_cast<unsigned char>(0xF0 | (c >> 18));
            *o++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
            continue;
        }
        *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
        *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
    return true;
}

bool utf8ToUtf16le(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size() * 2);
    const auto put = [&](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size()) {
        if (!nextCodePoint(text, pos, c))
            return false;
        if (c < 0x10000) {
            put(c);
        } else {
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        }
    }
    return true;
}

namespace {

template <class Map> std::string mapCase(std::string_view utf8, Map map)
{
    // Filters map every row's text: ASCII is changed in place in one copy, and
    // only the rest goes code point by code point.
    std::string out(utf8);
    std::size_t pos = 0;
    while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80) {
        out[pos] = static_cast<char>(map(static_cast<unsigned char>(utf8[pos])));
        ++pos;
    }
    if (pos == utf8.size())
        return out;
    out.resize(pos);
    char32_t c = 0;
    while (pos < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80) {
            out += static_cast<char>(map(b));
            ++pos;
            continue;
        }
        if (!nextCodePoint(utf8, pos, c)) {
            out += utf8[pos++]; // not UTF-8: keep the byte as it is
            continue;
        }
        appendUtf8(out, static_cast<char32_t>(map(static_cast<UChar32>(c))));
    }
    return out;
}

} // namespace

std::string toUpper(std::string_view utf8)
{
    return mapCase(utf8, [](UChar32 c) {
        return c < 0x80 ? (c >= 'a' && c <= 'z' ? c - 32 : c) : u_toupper(c);
    });
}

std::string toLower(std::string_view utf8)
{
    return mapCase(utf8, [](UChar32 c) {
        return c < 0x80 ? (c >= 'A' && c <= 'Z' ? c + 32 : c) : u_tolower(c);
    });
}

std::string foldCase(std::string_view utf8)
{
    return mapCase(utf8, [](UChar32 c) {
        return c < 0x80 ? (c >= 'A' && c <= 'Z' ? c + 32 : c) : u_foldCase(c, U_FOLD_CASE_DEFAULT);
    });
}

std::weak_ordering compareFolded(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = 0;
        char32_t y = 0;
        if (!nextCodePoint(a, i, x))
            x = static_cast<unsigned char>(a[i++]);
        if (!nextCodePoint(b, j, y))
            y = static_cast<unsigned char>(b[j++]);
        const auto fx = u_foldCase(static_cast<UChar32>(x), U_FOLD_CASE_DEFAULT);
        const auto fy = u_foldCase(static_cast<UChar32>(y), U_FOLD_CASE_DEFAULT);
        if (fx != fy)
            return fx <=> fy;
    }
    return (a.size() - i) <=> (b.size() - j);
}

std::size_t hashFolded(std::string_view text)
{
    // FNV-1a over the folded code points, read exactly as compareFolded reads them.
    std::size_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        if (!nextCodePoint(text, i, c))
            c = static_cast<unsigned char>(text[i++]);
        hash = (hash ^ static_cast<std::size_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT))) *
               1099511628211ull;
    }
    return hash;
}

} // namespace platform::dataset::internal
