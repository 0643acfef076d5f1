#pragma once

#include <gtest/gtest.h>

#include <string>

namespace taviroprint::test {

// The name of a test case over one sheet: its product id and locale, with '_' for '-', as the
// test framework allows only letters, digits and '_'.
template <class Sheet> std::string sheetTestName(const ::testing::TestParamInfo<Sheet>& info)
{
    std::string name = std::string(info.param.kennung) + "_" + info.param.locale;
    for (char& c : name) {
        if (c == '-')
            c = '_';
    }
    return name;
}

} // namespace taviroprint::test
