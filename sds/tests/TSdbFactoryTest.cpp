#include "sds/TSdbFactory.h"

#include <gtest/gtest.h>

#include <string_view>

namespace sds {
namespace {

TEST(InstructionClass, EachFormatCodeYieldsItsClass)
{
    struct Case {
        char sdbTyp;
        std::string_view className;
    };
    constexpr Case kCases[] = {
        {'G', "TSdbOutput"},       {'0', "TSdbEu2010Output"},   {'5', "TSdbEu2015Output"},
        {'2', "TSdbEu2020Output"}, {'3', "TSdbEu2020v2Output"}, {'g', "TSdbGbOutput"},
        {'t', "TSdbTrOutput"},     {'U', "TSdbUaOutput"},       {'r', "TSdbRuOutput"},
        {'u', "TSdbRu2025Output"}, {'A', "TSdbUsOutput"},       {'a', "TSdbUs2024Output"},
        {'C', "TSdbCaOutput"},     {'B', "TSdbBrOutput"},       {'M', "TSdbMxOutput"},
        {'e', "TSdbArOutput"},     {'l', "TSdbClOutput"},       {'K', "TSdbKoOutput"},
        {'Z', "TSdbCnOutput"},     {'T', "TSdbTwOutput"},       {'S', "TSdbSgOutput"},
        {'V', "TSdbVnOutput"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.sdbTyp);
        const auto sheetClass = TSdbFactory::InstructionClass(c.sdbTyp);
        ASSERT_TRUE(sheetClass.ok()) << sheetClass.error();
        EXPECT_EQ(sdbClassInfo(*sheetClass).name, c.className);
        EXPECT_EQ(sdbClassInfo(*sheetClass).sdbTyp, c.sdbTyp);
    }
}

TEST(InstructionClass, CodesThatNameNoFormatAreErrors)
{
    struct Case {
        char sdbTyp;
        std::string_view error;
    };
    constexpr Case kCases[] = {
        {'\0', "sheet format code is empty"},
        {'1', "sheet format code '1' names no format"},
        {'X', "sheet format code 'X' names no format"},
        {'k', "sheet format code 'k' names no format"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.error);
        const auto sheetClass = TSdbFactory::InstructionClass(c.sdbTyp);
        ASSERT_FALSE(sheetClass.ok());
        EXPECT_EQ(sheetClass.error(), c.error);
    }
}

} // namespace
} // namespace sds
