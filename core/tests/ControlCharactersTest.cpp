#include "core/ControlCharacters.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapeControlCharacters, MakesEveryControlCharacterVisibleAndKeepsTheRest)
{
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string_view keep;
        std::string expected;
    };
    const Case kCases[] = {
        {"NC-1001", "", "NC-1001"},
        {"Aceton 99,5 % – rein ÄÖÜ 丙酮", "", "Aceton 99,5 % – rein ÄÖÜ 丙酮"},
        // A title change and a cleared screen, as an ERP answer could carry them.
        {"\x1B]0;pwned\x07\x1B[2J", "", "\\x1B]0;pwned\\x07\\x1B[2J"},
        {"a\0b"s, "", "a\\x00b"},
        {"a\tb\r\nc\x7F", "", "a\\x09b\\x0D\\x0Ac\\x7F"},
        {"a\tb\nc\rd", "\t\n", "a\tb\nc\\x0Dd"},
        // U+009B, the one-character CSI, and U+0085; U+00A0 is no control character.
        {"x\xC2\x9B"
         "2Jy\xC2\x85z\xC2\xA0",
         "", "x\\u009B2Jy\\u0085z\xC2\xA0"},
        {"end\xC2", "", "end\xC2"},
        // A right-to-left override makes "NC-1001\u202Efdp.exe" show as "NC-1001exe.pdf";
        // isolates do the same. Marks such as U+200F reorder nothing and stay.
        {"NC-1001\xE2\x80\xAE"
         "fdp.exe",
         "", "NC-1001\\u202Efdp.exe"},
        {"a\xE2\x81\xA7"
         "b\xE2\x81\xA9"
         "c\xE2\x80\x8F",
         "", "a\\u2067b\\u2069c\xE2\x80\x8F"},
        // Bytes that are no UTF-8: 0x9B is the 8-bit CSI; 0xE4 (a Latin-1 "ä") controls nothing.
        {"x\x9B"
         "2J\x85y\xE4z",
         "", "x\\x9B2J\\x85y\xE4z"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(core::escapeControlCharacters(c.text, c.keep), c.expected);
    }
}

} // namespace
