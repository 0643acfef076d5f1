#pragma once

// The rows of a table that testsupport/data holds for the checks of the sample's wording.

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A row of such a table: its line number in the file and its columns.
struct DataTableRow {
    int line = 0;
    std::vector<std::string> columns;
};

// Every line of testsupport/data/<name> that is neither blank nor a comment ("#"), split at its
// tabs. A file that cannot be read, and a line of another number of columns or with an empty
// one, add a fault naming the file (and the line) to `faults` and give no row.
std::vector<DataTableRow> readDataTable(std::string_view name, std::size_t columns,
                                        std::vector<std::string>& faults);

} // namespace testsupport
