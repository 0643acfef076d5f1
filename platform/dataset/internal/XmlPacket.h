#pragma once

#include "platform/Result.h"
#include "platform/dataset/Table.h"

#include <string>
#include <string_view>

namespace platform::dataset::internal {

// Decodes an XML data packet. A declaration without encoding="UTF-8" means the
// text is in the packet's code page (from its LCID, else Windows-1252).
Result<Table> readXmlPacket(std::string_view bytes, std::string_view source);
// Encodes the table's current rows as an XML data packet on one line, in UTF-8
// or in the code page as the table's format says.
Result<std::string> writeXmlPacket(const Table& table);

// The attribute name ROW elements use for a field: blanks and other characters
// an XML name cannot hold become "_"; names with non-ASCII bytes become
// "xF<field number>".
std::string xmlAttributeName(std::string_view fieldName, std::size_t fieldNumber);

} // namespace platform::dataset::internal
