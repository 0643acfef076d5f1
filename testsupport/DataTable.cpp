/*
 * Reads a tab-separated table from testsupport/data under the source directory and keeps each
 * usable line with its number and columns. Blank lines and lines starting with "#" are skipped. A
 * missing file, or a line with the wrong column count or an empty column, adds a fault and gives
 * no row.
 */
#include "testsupport/DataTable.h"

#include "core/StringHelpers.h"
#include "testsupport/TestPaths.h"

#include <algorithm>
#include <fstream>

namespace testsupport {

std::vector<DataTableRow> readDataTable(std::string_view name, std::size_t columns,
                                        std::vector<std::string>& faults)
{
    std::vector<DataTableRow> rows;
    std::ifstream file(sourceDir() / "testsupport/data" / name);
    if (!file) {
        faults.push_back(std::string(name) + " cannot be read");
        return rows;
    }
    // The number counts every line read, skipped ones included, so a fault or row names the file's
    // real line.
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> split = core::StringZerlegen(line, "\t");
        // Both the count and every column's content are checked; either fault drops the whole
        // line.
        if (split.size() != columns ||
            std::ranges::any_of(split, [](const std::string& c) { return c.empty(); })) {
            faults.push_back(std::string(name) + ": line " + std::to_string(number) + ": " +
                             std::to_string(columns) + " columns separated by tabs expected");
            continue;
        }
        rows.push_back({number, std::move(split)});
    }
    return rows;
}

} // namespace testsupport
