#include "layout/WordBreak.h"

namespace layout {

bool isWordLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const auto within = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    // Latin-1 letters without the multiplication and division signs, the Latin extensions,
    // combining marks, Greek, Cyrillic, Hebrew, Arabic, Latin Extended Additional (Vietnamese)
    // and Greek Extended.
    return (within(0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || within(0x300, 0x52F) ||
           within(0x590, 0x6FF) || within(0x1E00, 0x1FFF);
}

} // namespace layout
