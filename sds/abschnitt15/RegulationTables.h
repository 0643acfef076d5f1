#pragma once

#include "productdata/TKundenStammdaten.h"
#include "sds/TSdbPar.h"

#include <string_view>

namespace sds {

class TSdbOutput;

// The national regulation texts that may hold an XML table in place of plain text. Three
// consecutive kinds print such a table, one piece each, so that it can break between pages.
enum class RegulationTable { ca, jp, nz, usShort, usFederal, usState };

// Whether the record's text of the table counts as a table. Canada, Japan and New Zealand take a
// text of at least 59 characters that begins with "<?"; the USA take a text that reads as a
// table (the measured table object's IstTabelle).
bool isRegulationTable(RegulationTable ATable, const productdata::TKundenStammdaten& ADaten);

// A table longer than three pages would lose its rows past the third piece. Behind the third
// kind of each table the order gets one more copy of it for every row beyond the third, so every
// page the table can need has a piece (a piece prints at least one row). Copies with nothing
// left to print print nothing.
void addRegulationTableContinuations(TSdbPars& APars,
                                     const productdata::TKundenStammdaten& ADaten);

// Prints the piece of the table that the kind at the sheet's current paragraph stands for: the
// first kind piece 1, the second piece 2, the third and its copies pieces 3 and on. The first
// piece of a layout pass forgets the rows of the last pass and counts the pieces the order has.
void printRegulationTablePiece(TSdbOutput& ASdb, RegulationTable ATable, TSdbPar AKind);

// The number of the piece the kind at the sheet's current paragraph prints, from 1.
int regulationTablePieceNumber(const TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
