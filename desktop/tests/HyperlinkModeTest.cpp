#include "desktop/preview/HyperlinkMode.h"

#include <gtest/gtest.h>

#include <string>

namespace desktop {
namespace {

// Product links as the lists write them: "§" product, "§" locale, "§" and the release flags of
// the safety data sheet, the operating instructions, a fixed "N", the label and the fifth
// document. The link choice must follow those flags; a check that split at "," and expected
// six flags would leave every link enabled.
TEST(HyperlinkValid, ProductLinksFollowTheFlagOfTheChosenDocument)
{
    const std::string sdbOnly = "§NC-1001§de-DE§JNNNN";
    const std::string labelAndMd = "§NC-1002§en-GB§NNNJJ";
    const std::string all = "§NC-1003§fr-FR§JJNJJ";
    struct Case {
        std::string_view modus;
        bool sdbOnly, labelAndMd, all;
    };
    constexpr Case kCases[] = {
        {"SD", true, false, true}, {"OD", false, false, true}, {"SI", false, false, true},
        {"LA", false, true, true}, {"SL", false, true, true},  {"HO", true, true, true},
        {"MD", false, true, true}, {"SN", true, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.modus);
        const int index = hyperlinkModusIndex(c.modus);
        EXPECT_EQ(hyperlinkModi()[static_cast<std::size_t>(index)].code, c.modus);
        EXPECT_EQ(HyperlinkValid(sdbOnly, index), c.sdbOnly);
        EXPECT_EQ(HyperlinkValid(labelAndMd, index), c.labelAndMd);
        EXPECT_EQ(HyperlinkValid(all, index), c.all);
    }
    // Without a chosen mode the safety data sheet's flag counts.
    EXPECT_FALSE(HyperlinkValid(labelAndMd, -1));
    EXPECT_TRUE(HyperlinkValid(sdbOnly, -1));
}

TEST(HyperlinkValid, OtherLinksStayValid)
{
    const int od = hyperlinkModusIndex("OD");
    for (const std::string_view action :
         {"toggle:Vis§3", "online:https://example.org/p?a=NNNNN", "§NC-1001§de-DE",
          "§NC-1001§de-DE§NNNNNN", "§NC-1001,de-DE,x,y,z,NNNNNN", ""}) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(HyperlinkValid(action, od));
    }
}

TEST(HyperlinkValid, UnknownModeCodesMeanTheSafetyDataSheet)
{
    EXPECT_EQ(hyperlinkModusIndex("XX"), 0);
    EXPECT_EQ(hyperlinkModusIndex(""), 0);
    EXPECT_EQ(hyperlinkModi().size(), 8u);
}

} // namespace
} // namespace desktop
