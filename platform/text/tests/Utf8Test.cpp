#include "platform/text/Utf8.h"
#include "platform/text/Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(IsValidUtf8, AcceptsWellFormedTextOnly)
{
    struct Case {
        std::string_view text;
        bool valid;
    };
    constexpr Case kCases[] = {
        {"", true},
        {"Ätzend – 危险品 \xF0\x9F\x98\x80", true}, // two, three and four bytes
        {"\xF4\x8F\xBF\xBF", true},                 // U+10FFFF, the last code point
        {"Gef\xE4hrlich", false},                   // Latin-1, not UTF-8
        {"\xC0\xAF", false},                        // overlong "/"
        {"\xE0\x80\xAF", false},                    // overlong "/" in three bytes
        {"\xED\xA0\x80", false},                    // a surrogate
        {"\xF4\x90\x80\x80", false},                // above U+10FFFF
        {"\xE2\x82", false},                        // cut short
        {"\x80", false},                            // a continuation byte first
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(platform::isValidUtf8(c.text), c.valid);
    }
}

TEST(NextCodePoint, StopsAtDamageOrReplacesItByOneByte)
{
    // "a", then a cut-short sequence, then "€": the strict reader stops at the damage, the
    // lenient one gives U+FFFD for its lead byte alone and reads on.
    const std::string_view text = "a\xE2\x82" "b\xE2\x82\xAC";
    std::size_t pos = 1;
    char32_t cp = 0;
    EXPECT_FALSE(platform::nextCodePoint(text, pos, cp));
    EXPECT_EQ(pos, 1u);

    std::u32string read;
    for (pos = 0; pos < text.size();)
        read += platform::nextCodePointOrReplacement(text, pos);
    EXPECT_EQ(read, U"a\uFFFD\uFFFDb\u20AC");

    std::string written;
    for (const char32_t c : std::u32string_view(U"\u00C4\u5371\U0001F600"))
        platform::appendUtf8(written, c);
    EXPECT_EQ(written, "\u00C4\u5371\U0001F600");
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    EXPECT_EQ(platform::windows1252ToUtf8("Gef\xE4hrlich \x80 \x96"), "Gefährlich € –");
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char32_t cp = platform::windows1252CodePoint(static_cast<unsigned char>(b));
        EXPECT_EQ(platform::windows1252Byte(cp), static_cast<unsigned char>(b));
    }
    EXPECT_FALSE(platform::windows1252Byte(0x0080).has_value()); // only 0x20AC becomes 0x80
    EXPECT_FALSE(platform::windows1252Byte(0x0100).has_value());
}

} // namespace
