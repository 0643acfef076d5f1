#include "core/MonthNames.h"

#include "core/LocaleTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(MonthNames, AbbreviatedNamesFollowTheLanguageOfTheLocaleCode)
{
    struct Case {
        std::string_view locale, january, march, may;
    };
    const Case kCases[] = {
        {"de-DE", "Jan.", "März", "Mai"},
        {"en-US", "Jan", "Mar", "May"},
        {"fr-FR", "janv.", "mars", "mai"},
        {"ja-JP", "1月", "3月", "5月"},
        {"ru-RU", "янв.", "мар.", "мая"},
        // The table's locale code for fr-NL is French, so its dates read in French.
        {"fr-NL", "janv.", "mars", "mai"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.locale));
        const core::RLocaleInfo* row = core::findLocaleInfo(c.locale);
        ASSERT_NE(row, nullptr);
        const auto names = core::abbreviatedMonthNames(row->LCID);
        ASSERT_TRUE(names.has_value());
        EXPECT_EQ((*names)[0], c.january);
        EXPECT_EQ((*names)[2], c.march);
        EXPECT_EQ((*names)[4], c.may);
    }
}

TEST(MonthNames, EveryLocaleCodeOfTheTableHasTwelveDistinctNames)
{
    for (const core::RLocaleInfo& row : core::localeTable()) {
        if (row.LCID == 0)
            continue;
        SCOPED_TRACE(std::string(row.Locale));
        EXPECT_FALSE(core::icuLocaleForLcid(row.LCID).empty());
        const auto names = core::abbreviatedMonthNames(row.LCID);
        ASSERT_TRUE(names.has_value());
        const std::set<std::string> distinct(names->begin(), names->end());
        EXPECT_EQ(distinct.size(), 12u);
        EXPECT_EQ(distinct.count(""), 0u);
    }
}

TEST(MonthNames, CodeWithoutLocaleGivesNoNames)
{
    EXPECT_FALSE(core::abbreviatedMonthNames(0).has_value());
    EXPECT_FALSE(core::abbreviatedMonthNames(0x0462).has_value());
}

} // namespace
