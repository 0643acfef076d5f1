#pragma once

#include "platform/Result.h"
#include "platform/dataset/TableParams.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::dataset {

class Table;

// An index as the platform defines one: field lists separated by ";"
// ("Kennung;Land;LfdNummer"), the fields among them sorted descending or
// ignoring case, and options for all fields.
struct IndexDef {
    std::string fields{};
    std::string descFields{};
    std::string caseInsFields{};
    bool descending = false;      // every field descending
    bool caseInsensitive = false; // every text field ignoring case
    bool unique = false;          // posting a duplicate key fails with code 9729
};

// Splits "a;b; c" into names, blanks around each trimmed, empty items dropped.
std::vector<std::string> splitFieldList(std::string_view list);
// The key of an index over the table's fields; fails naming an unknown field.
Result<std::vector<KeyField>> resolveIndex(const IndexDef& index, const Table& table);

} // namespace platform::dataset
