#pragma once

#include "platform/Result.h"
#include "platform/dataset/Table.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::dataset {

// Loads a data packet file whole, binary or XML, told apart by content. The
// table remembers its form. On any error nothing is returned but the reason,
// naming the file and what is wrong ("Stamm.cds: row 12: field Kennung: ...").
Result<Table> readTable(const std::filesystem::path& path);
// As readTable, from bytes in memory; `source` names them in errors.
Result<Table> parseTable(std::string_view bytes, std::string_view source);

// Saves the table's current rows (pending changes included, as merged rows) in
// the table's form, under a temporary name renamed into place: a failure leaves
// the old file as it was.
Status writeTable(const Table& table, const std::filesystem::path& path);
// The bytes writeTable would write; the error names the row and field.
Result<std::string> serializeTable(const Table& table);

} // namespace platform::dataset
