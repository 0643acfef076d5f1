#include "platform/text/Utf16.h"

#include <gtest/gtest.h>

namespace {

using platform::ByteOrder;

TEST(Utf16, RoundTripsInBothByteOrdersAndFlagsDamage)
{
    // "Ä€" and U+1F600 as a surrogate pair.
    const std::string text = "\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::string little("\xC4\x00\xAC\x20\x3D\xD8\x00\xDE", 8);
    const std::string big("\x00\xC4\x20\xAC\xD8\x3D\xDE\x00", 8);
    EXPECT_EQ(platform::utf8ToUtf16(text, ByteOrder::LittleEndian), little);
    EXPECT_EQ(platform::utf8ToUtf16(text, ByteOrder::BigEndian), big);
    for (const auto& [bytes, order] :
         {std::pair{little, ByteOrder::LittleEndian}, std::pair{big, ByteOrder::BigEndian}}) {
        const platform::Utf16Text decoded = platform::utf16ToUtf8(bytes, order);
        EXPECT_EQ(decoded.utf8, text);
        EXPECT_TRUE(decoded.wellFormed);
    }

    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case damaged[] = {
        {std::string("A\x00\x3D\xD8"
                     "B\x00",
                     6),
         "A\xEF\xBF\xBD"
         "B"}, // lone high surrogate
        {std::string("\x00\xDC"
                     "C\x00",
                     4),
         "\xEF\xBF\xBD"
         "C"}, // lone low surrogate
        {std::string("D\x00"
                     "E",
                     3),
         "D"}, // odd last byte
    };
    for (const Case& c : damaged) {
        const platform::Utf16Text decoded = platform::utf16ToUtf8(c.bytes, ByteOrder::LittleEndian);
        EXPECT_EQ(decoded.utf8, c.utf8);
        EXPECT_FALSE(decoded.wellFormed);
    }
}

} // namespace
