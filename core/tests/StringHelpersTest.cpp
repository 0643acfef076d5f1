#include "core/StringHelpers.h"

#include <gtest/gtest.h>

namespace {

using core::StringArray;

TEST(StringZerlegenTest, SplitsIntoAtMostTheGivenNumberOfParts)
{
    struct Case {
        std::string_view text, separator;
        int maxParts;
        StringArray expected;
    };
    const Case cases[] = {
        {"a;b;c;d", ";", 3, {"a", "b", "c;d"}},
        {"a;", ";", 10, {"a", ""}},
        {";a", ";", 10, {"", "a"}},
        {"a;b;c", ";", 1, {"a", "b;c"}},
        {"a;b;c", ";", -5, {"a", "b;c"}},
        {"abc", ";", 10, {"abc"}},
        {"", ";", 10, {}},
        {"a;b", "", 10, {"a;b"}},
        {"a--b--c", "--", 10, {"a", "b", "c"}},
        // Text commands: "§" is two bytes in UTF-8 and is matched whole.
        {"Prod§Lieferung 2026§", "§", 10, {"Prod", "Lieferung 2026", ""}},
        {"Cust§Müller§Öl", "§", 2, {"Cust", "Müller§Öl"}},
        // The second byte of "§" (A7) also ends "ç" (C3 A7); it is not a separator alone.
        {"Façade§x", "§", 10, {"Façade", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.maxParts));
        EXPECT_EQ(core::StringZerlegen(c.text, c.separator, c.maxParts), c.expected);
    }
}

TEST(TabZeileZerlegenTest, ReadsPlainAndQuotedFields)
{
    struct Case {
        std::string_view line;
        StringArray expected;
    };
    const Case cases[] = {
        {"", {}},
        {"a\tb\tc", {"a", "b", "c"}},
        {"a\t\tc", {"a", "", "c"}},
        {"a\tb\t", {"a", "b"}},
        {"\"x\ty\"\"z\"\tnext", {"x\ty\"z", "next"}},
        {"\"quoted\"", {"quoted"}},
        {"\"open\tto the end", {"open\tto the end"}},
        {"\"q\"rest\tlast", {"q", "rest", "last"}},
        {"\"\"\t\"\"", {"", ""}},
        {"Öl\t\"Fett\"", {"Öl", "Fett"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line));
        EXPECT_EQ(core::TabZeileZerlegen(c.line), c.expected);
    }
}

TEST(StringHelpersTest, ReplacesOnlyTheFirstPlaceholder)
{
    std::string text = "$d$-$d$";
    EXPECT_TRUE(core::TeilstringErsetzen(text, "$d$", "4711"));
    EXPECT_EQ(text, "4711-$d$");
    EXPECT_TRUE(core::TeilstringErsetzen(text, "$d$", ""));
    EXPECT_EQ(text, "4711-");
    EXPECT_FALSE(core::TeilstringErsetzen(text, "$d$", "x"));
    EXPECT_FALSE(core::TeilstringErsetzen(text, "", "x"));
    EXPECT_EQ(text, "4711-");
}

TEST(StringHelpersTest, JoinsWithOrWithoutEmptyElements)
{
    const StringArray parts = {"a", "", "b", ""};
    EXPECT_EQ(core::StringArrayVerbinden(parts, "§", true), "a§§b§");
    EXPECT_EQ(core::StringArrayVerbinden(parts, "§", false), "a§b");
    EXPECT_EQ(core::StringArrayVerbinden({"", "x"}, ", ", false), "x");
    EXPECT_EQ(core::StringArrayVerbinden({}, ", ", true), "");
}

TEST(StringHelpersTest, SmallTextPredicates)
{
    EXPECT_EQ(core::JaNeinZeichen(true), "J");
    EXPECT_EQ(core::JaNeinZeichen(false), "N");
    EXPECT_EQ(core::WennDannText(false, "a", "b"), "b");
    EXPECT_FALSE(core::MehrZeilenAls("a\nb", 1));
    EXPECT_TRUE(core::MehrZeilenAls("a\nb\n", 1));
    EXPECT_FALSE(core::IstXmlText("<"));
    EXPECT_FALSE(core::IstXmlText("<a?"));
    EXPECT_TRUE(core::IstXmlText("<?"));
}

} // namespace
