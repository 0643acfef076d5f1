#include "productdata/ColumnDef.h"

#include <algorithm>

namespace productdata {
namespace {

// Column names are ASCII; an ASCII fold is all the engine's comparison needs.
char foldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

} // namespace

const ColumnDef* findColumn(std::span<const ColumnDef> columns, std::string_view name)
{
    const auto found = std::ranges::find_if(
        columns, [name](const ColumnDef& column) { return equalsIgnoringCase(column.name, name); });
    return found == columns.end() ? nullptr : &*found;
}

} // namespace productdata
