#pragma once

#include "productdata/TKundenStammdaten.h"
#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// The national regulation texts that may hold an XML table in place of plain text. Three
// consecutive kinds print such a table, one piece each, so that it can break between pages; a
// table longer than three pages gets further pieces (PiecedTables.h).
enum class RegulationTable { ca, jp, nz, usShort, usFederal, usState };

// Whether the record's text of the table counts as a table. Canada, Japan and New Zealand take a
// text of at least 59 characters that begins with "<?"; the USA take a text that reads as a
// table (the measured table object's IstTabelle).
bool isRegulationTable(RegulationTable ATable, const productdata::TKundenStammdaten& ADaten);

// Prints the piece of the table that the kind at the sheet's current paragraph stands for, from
// the measured table object of the sheet.
void printRegulationTablePiece(TSdbOutput& ASdb, RegulationTable ATable, TSdbPar AKind);

} // namespace sds
