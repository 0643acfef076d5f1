#include "sds/SdbClass.h"

#include <gtest/gtest.h>

#include <string_view>

namespace sds {
namespace {

TEST(OrderTableForSheet, EveryClassLaysOutItsOwnTable)
{
    for (const SdbClassInfo& info : sdbClasses()) {
        SCOPED_TRACE(info.name);
        const auto table = orderTableForSheet(info.sheetClass, info.sdbTyp);
        ASSERT_TRUE(table.ok()) << table.error();
        EXPECT_EQ((*table)->sdbTyp, info.sdbTyp);
    }
}

// A class loads the tables of the codes it knows; a record of another format
// (a further print language) keeps the sheet on its own class's table.
TEST(OrderTableForSheet, ForeignCodesFallBackToTheClassTable)
{
    // In each test of its own: the enumerators bear the names of the sheet classes they stand
    // for and would hide those classes from every source compiled with this one.
    using enum SdbClass;
    struct Case {
        SdbClass sheetClass;
        char sdbTyp;
        std::string_view table;
    };
    constexpr Case kCases[] = {
        {TSdbEu2015Output, '2', "SdbParsEu2020"}, {TSdbEu2010Output, '3', "SdbParsEu2020v2"},
        {TSdbEu2020Output, '5', "SdbParsEu2015"}, {TSdbRuOutput, 'u', "SdbParsRu2025"},
        {TSdbRu2025Output, 'r', "SdbParsRu"},     {TSdbUs2024Output, 'A', "SdbParsUs"},
        {TSdbUsOutput, 'a', "SdbParsUs2024"},     {TSdbOutput, 'A', "SdbParsGhs"},
        {TSdbGbOutput, '5', "SdbParsGb"},         {TSdbUaOutput, '2', "SdbParsUa"},
        {TSdbEu2015Output, 'A', "SdbParsEu2015"}, {TSdbCaOutput, 'a', "SdbParsCa"},
        {TSdbKoOutput, 'G', "SdbParsKo"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << sdbClassInfo(c.sheetClass).name << " " << c.sdbTyp);
        const auto table = orderTableForSheet(c.sheetClass, c.sdbTyp);
        ASSERT_TRUE(table.ok()) << table.error();
        EXPECT_EQ((*table)->name, c.table);
    }
}

TEST(OrderTableForSheet, CodeThatNamesNoFormatIsAnError)
{
    using enum SdbClass;
    for (const char sdbTyp : {'\0', 'X'}) {
        const auto table = orderTableForSheet(TSdbEu2015Output, sdbTyp);
        ASSERT_FALSE(table.ok());
        EXPECT_NE(table.error().find("sheet format code"), std::string::npos);
    }
}

TEST(SdbClass, GhsAndAmericanFormatsLeaveEmptySectionHeadingsOut)
{
    using enum SdbClass;
    for (const SdbClassInfo& info : sdbClasses()) {
        SCOPED_TRACE(info.name);
        const bool quiet = info.sheetClass == TSdbOutput || info.sheetClass == TSdbUsOutput ||
                           info.sheetClass == TSdbUs2024Output;
        EXPECT_EQ(info.forceSection, !quiet);
    }
}

} // namespace
} // namespace sds
