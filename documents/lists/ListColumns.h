#pragma once

#include "platform/dataset/Table.h"

#include <string>
#include <string_view>
#include <vector>

// What the product lists and the points list share about their columns.
namespace documents {

// A list leaves a blank line after this many entries, so the eye keeps its row.
inline constexpr int kEntriesPerBlock = 5;

// Whether the identifier column is printed and exported (the NumberName setting is not -1).
bool identifierColumnShown();

// A field of a names row or master record, as text; empty when the table lacks the field.
std::string fieldText(const platform::dataset::Table& table,
                      const platform::dataset::RowValues& row, std::string_view field);

// An export line: the fields joined by the separator (the list's tab), each on one line and
// without the separator (a run of line breaks becomes one blank, the separator a blank), so
// every line has as many columns as the header line and a spreadsheet puts each value in a
// cell of its own.
std::string exportLine(const std::vector<std::string>& fields, std::string_view separator);

} // namespace documents
