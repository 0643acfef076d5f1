#pragma once

#include <string_view>

namespace sds {

class TSdbOutput;

// Prints a record text that is usually an XML table: as a table with all its rows from tabLinks
// to tabRechts, its middle edge at AMitte, rules and frame in pen APen on a transparent brush.
// A plain text (deliveries also carry the classification as lines of text) is printed as a
// field line whose content starts at AMitte, so it is never lost.
void tabelleOderTextDrucken(TSdbOutput& ASdb, std::string_view AText, int AMitte, int APen);

} // namespace sds
