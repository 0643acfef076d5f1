#include "platform/pdf/internal/Utf8.h"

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

} // namespace
