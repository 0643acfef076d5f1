#pragma once

// The label sheet formats a sweep takes (testsupport/SweepCases.h): every format in the plain
// build; under the sanitizers the first format of each class of labels per sheet, from the
// whole sheet to the smallest cells, whose labels are refused most.

#include "layout/RDruckformat.h"
#include "testsupport/SweepCases.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

namespace testsupport {

// The largest number of labels per sheet of each class of formats: the whole sheet, then
// cells ever smaller.
constexpr int kLabelsPerSheetClasses[] = {1, 4, 9, 19, 29};

// The format indices of the sweep, in the table's order.
inline std::vector<int> sweepSheetFormats()
{
    const auto formats = layout::PrintFormatTable();
    std::vector<int> all(formats.size());
    std::iota(all.begin(), all.end(), 0);
    return sweepCases(all, [&formats](int index) {
        const int labels = formats[index].spalten * formats[index].zeilen;
        return std::ranges::lower_bound(kLabelsPerSheetClasses, labels) -
               std::begin(kLabelsPerSheetClasses);
    });
}

} // namespace testsupport
