#include "platform/dataset/internal/Unicode.h"

#include <unicode/uchar.h>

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

bool utf16leToUtf8(std::string_view bytes, std::string& out)
{
    if (bytes.size() % 2 != 0)
        return false;
    out.clear();
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char16_t u = unit(i);
        if (u < 0x80) {
            out += static_cast<char>(u);
            continue;
        }
        if (u >= 0xDC00 && u <= 0xDFFF)
            return false;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 4 > bytes.size())
                return false;
            const char16_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                                (static_cast<char32_t>(low) - 0xDC00));
            i += 2;
            continue;
        }
        appendUtf8(out, u);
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

} // namespace platform::dataset::internal
