#include "platform/picture/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(DecodeBase64, DecodesPaddedUnpaddedAndWrappedText)
{
    struct Case {
        std::string_view text;
        std::string_view bytes;
    };
    constexpr Case kCases[] = {
        {"", ""},
        {"QUJD", "ABC"},
        {"QUI=", "AB"},
        {"QQ==", "A"},
        {"QUI", "AB"},
        {"QU\r\nJD\r\n", "ABC"},
        {" Q U J D ", "ABC"},
        {"AP8A", std::string_view("\0\xFF\0", 3)},
        {"QUJD=garbage after the padding", "ABC"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        auto bytes = platform::decodeBase64(c.text);
        ASSERT_TRUE(bytes.ok()) << bytes.error();
        EXPECT_EQ(*bytes, c.bytes);
    }
}

TEST(DecodeBase64, NamesWhatIsWrongWithBadText)
{
    struct Case {
        std::string_view text;
        std::string_view error;
    };
    constexpr Case kCases[] = {
        {"QU*D", "base64 text: character 3 is not in the base64 alphabet"},
        {"QUJD-", "base64 text: character 5 is not in the base64 alphabet"},
        {"QUJDQ", "base64 text: it ends in the middle of a byte"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        auto bytes = platform::decodeBase64(c.text);
        ASSERT_FALSE(bytes.ok());
        EXPECT_EQ(bytes.error(), c.error);
    }
}

} // namespace
