#include "platform/text/MarkupEscape.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapeMarkup, TurnsEveryMarkupCharacterIntoAnEntity)
{
    struct Case {
        std::string_view in, out;
    };
    constexpr Case kCases[] = {
        {"plain Öl", "plain Öl"},
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"a & b \"c\"", "a &amp; b &quot;c&quot;"},
        {"&amp;", "&amp;amp;"},
        {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(platform::escapeMarkup(c.in), c.out);
    }
}

} // namespace
