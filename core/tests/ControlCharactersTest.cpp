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
        {"x\xC2\x9B" "2Jy\xC2\x85z\xC2\xA0", "", "x\\u009B2Jy\\u0085z\xC2\xA0"},
        {"end\xC2", "", "end\xC2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(core::escapeControlCharacters(c.text, c.keep), c.expected);
    }
}

} // namespace
