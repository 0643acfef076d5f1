#pragma once

#include "sds/abschnitt15/tests/NationalSheet.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace sds::test {

// The heading of the further national regulations in English sheets.
inline const std::string kFurther = "Further regulations, limitations and legal requirements:";

// One sheet of a table of cases and what its section 15 must and must not show. Texts are
// compared by their beginning, as a long text wraps over several drawn lines.

struct NationalCase {
    const char* name;
    char sdbTyp;
    std::vector<std::string> countries;
    std::size_t own;
    std::chrono::year_month_day edited;
    RecordChange change;
    std::vector<std::string> shown;
    std::vector<std::string> notShown = {};
    // A drawn text and the one drawn right after it (a label and its value, a heading and the
    // first line under it).
    std::vector<std::pair<std::string, std::string>> next = {};
    // How often a text begins a drawn line.
    std::vector<std::pair<std::string, int>> times = {};
};

inline void expectSection(const std::vector<std::string>& ATexts, const NationalCase& ACase)
{
    for (const std::string& text : ACase.shown)
        EXPECT_GE(countStarting(ATexts, text), 1) << "missing: " << text;
    for (const std::string& text : ACase.notShown)
        EXPECT_EQ(countStarting(ATexts, text), 0) << "shown: " << text;
    for (const auto& [first, second] : ACase.next)
        EXPECT_TRUE(followedBy(ATexts, first, second)) << first << " / " << second;
    for (const auto& [text, count] : ACase.times)
        EXPECT_EQ(countStarting(ATexts, text), count) << text;
}

} // namespace sds::test
