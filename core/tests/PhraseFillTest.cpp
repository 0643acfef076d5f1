#include "core/PhraseFill.h"

#include <gtest/gtest.h>

namespace {

TEST(PhraseFill, FillsPlaceholdersFromTheLeft)
{
    struct Case {
        std::string_view phrase;
        std::initializer_list<std::string_view> values;
        std::string_view expected;
    };
    const Case kCases[] = {
        {"%d of %d", {"2", "5"}, "2 of 5"},
        {"There is no information for substance %s.", {"NC-1001"}, "There is no information for substance NC-1001."},
        {"%s = %d %s", {"Total", "1000", "Points"}, "Total = 1000 Points"},
        {"100 %% of %s", {"x"}, "100 % of x"},
        {"%s and %s", {"one"}, "one and %s"},
        {"no placeholder", {"dropped"}, "no placeholder"},
        {"%x stays, trailing %", {"v"}, "%x stays, trailing %"},
        // A value is inserted as text: its own placeholders are never filled.
        {"%s %s", {"%s", "b"}, "%s b"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.phrase);
        EXPECT_EQ(core::phraseFill(c.phrase, c.values), c.expected);
    }
}

} // namespace
