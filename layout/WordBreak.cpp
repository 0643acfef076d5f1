#include "layout/WordBreak.h"

#include <algorithm>
#include <iterator>

namespace layout {

namespace {

bool within(char32_t c, char32_t from, char32_t to)
{
    return c >= from && c <= to;
}

// Sorted, so that a character is found by binary search.
constexpr char32_t kNotAtLineStart[] = {
    U'!',     U'%',     U')',     U',',     U'.',     U':',     U';',     U'?',     U']',
    U'}',     U'\u2019', U'\u201D', U'\u2025', U'\u2026', U'\u3001', U'\u3002', U'\u3005', U'\u3009',
    U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019', U'\u301F', U'\u3041',
    U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E',
    U'\u3095', U'\u3096', U'\u309D', U'\u309E', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9',
    U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC',
    U'\u30FD', U'\u30FE', U'\uFF01', U'\uFF05', U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B',
    U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF61', U'\uFF63', U'\uFF64', U'\uFF65',
};

constexpr char32_t kNotAtLineEnd[] = {
    U'(',     U'[',     U'{',     U'\u2018', U'\u201C', U'\u3008', U'\u300A', U'\u300C', U'\u300E',
    U'\u3010', U'\u3014', U'\u3016', U'\u3018', U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF62',
};

static_assert(std::ranges::is_sorted(kNotAtLineStart));
static_assert(std::ranges::is_sorted(kNotAtLineEnd));

} // namespace

bool isWordLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Latin-1 letters without the multiplication and division signs, the Latin extensions,
    // combining marks, Greek, Cyrillic, Hebrew, Arabic, Latin Extended Additional (Vietnamese)
    // and Greek Extended.
    return (within(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || within(c, 0x300, 0x52F) ||
           within(c, 0x590, 0x6FF) || within(c, 0x1E00, 0x1FFF);
}

bool breaksAroundIt(char32_t c)
{
    // CJK symbols and punctuation, hiragana, katakana, CJK extension A, the unified and the
    // compatibility ideographs, the full-width and half-width forms.
    return within(c, 0x3000, 0x30FF) || within(c, 0x3400, 0x4DBF) ||
           within(c, 0x4E00, 0x9FFF) || within(c, 0xF900, 0xFAFF) || within(c, 0xFF00, 0xFFEF);
}

bool forbiddenAtLineStart(char32_t c)
{
    return std::ranges::binary_search(kNotAtLineStart, c);
}

bool forbiddenAtLineEnd(char32_t c)
{
    return std::ranges::binary_search(kNotAtLineEnd, c);
}

} // namespace layout
