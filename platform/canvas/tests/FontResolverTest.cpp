#include "platform/canvas/FontResolver.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The families are those of the fonts of the Debian stack (Liberation, DejaVu, Noto, Noto CJK).
TEST(ResolveFont, MapsWindowsFacesAndCharsetsToInstalledFamilies)
{
    struct Case {
        std::string_view face;
        int charset;
        std::string_view family;
        std::string_view language;
        bool faceOffersCharset;
    };
    constexpr Case kCases[] = {
        {"Arial", 0, "Liberation Sans", "de", true},
        {"arial", 0, "Liberation Sans", "de", true},
        {"Times New Roman", 0, "Liberation Serif", "de", true},
        {"Courier New", 204, "Liberation Mono", "ru", true},
        {"Arial", 161, "Liberation Sans", "el", true},
        {"Microsoft YaHei", 134, "Noto Sans CJK SC", "zh-cn", true},
        {"YaHei", 134, "Noto Sans CJK SC", "zh-cn", true},
        {"SimSun", 134, "Noto Serif CJK SC", "zh-cn", true},
        {"MS Gothic", 128, "Noto Sans CJK JP", "ja", true},
        {"Gothic", 128, "Noto Sans CJK JP", "ja", true},
        {"MS Mincho", 128, "Noto Serif CJK JP", "ja", true},
        {"Malgun Gothic", 129, "Noto Sans CJK KR", "ko", true},
        {"Malgun", 129, "Noto Sans CJK KR", "ko", true},
        {"MingLiU", 136, "Noto Serif CJK TC", "zh-tw", true},
        // An installed family keeps its own name, even when a partial name would match it.
        {"Noto Sans Gothic", 1, "Noto Sans Gothic", "", true},
        {"DejaVu Sans", 0, "DejaVu Sans", "de", true},
        // The character set fallback: the face lacks the script, its character set's family
        // stands in.
        {"Arial", 222, "Noto Sans Thai", "th", false},
        {"Arial", 134, "Noto Sans CJK SC", "zh-cn", false},
        {"Times New Roman", 128, "Noto Serif CJK JP", "ja", false},
        {"Arial", 178, "Noto Sans Arabic", "ar", false},
        // A face that is neither installed nor known falls back to the character set's family.
        {"Frutiger Next", 0, "Liberation Sans", "de", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.face) + " charset " + std::to_string(c.charset));
        const platform::ResolvedFont resolved = platform::resolveFont(c.face, c.charset);
        EXPECT_EQ(resolved.family, c.family);
        EXPECT_EQ(resolved.language, c.language);
        EXPECT_EQ(resolved.faceOffersCharset, c.faceOffersCharset);
    }
}

TEST(FaceTraits, TellsOutlineAndSansSerifFaces)
{
    struct Case {
        std::string_view face;
        bool sansSerif;
    };
    constexpr Case kCases[] = {
        {"Arial", true},       {"Times New Roman", false}, {"Courier New", false},
        {"MS Mincho", false},  {"Malgun Gothic", true},    {"DejaVu Serif", false},
        {"DejaVu Sans", true}, {"Noto Sans Thai", true},   {"Liberation Mono", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.face);
        const platform::FaceTraits traits = platform::faceTraits(c.face);
        EXPECT_TRUE(traits.outline);
        EXPECT_EQ(traits.sansSerif, c.sansSerif);
    }
}

} // namespace
