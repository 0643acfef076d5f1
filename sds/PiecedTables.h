#pragma once

#include "productdata/TKundenStammdaten.h"
#include "sds/TSdbPar.h"

#include <functional>

namespace sds {

class TSdbOutput;

// The tables of the sheet that consecutive paragraph kinds print in pieces, one piece each, so
// that a table can break between pages: the composition (section 3), the occupational and the
// biological limit values and the further DNEL and PNEC information (section 8), acute toxicity
// and the raw materials' toxicological data (section 11), aquatic toxicity (section 12) and the
// national regulation tables of Canada, Japan, New Zealand and the USA (section 15). Every order
// gives a table its kinds together, from the first to the last.
//
// A piece prints at least one row, so a table whose kinds end before its rows do could lose
// the rows past its last piece. Behind the last kind of each table the order therefore gets one
// more copy of that kind for every row of the record's table beyond the number of its kinds.
// The piece a kind prints follows from its position in the order: the first kind piece 1, the
// last kind and its copies the pieces from the number of kinds on. Layout and print pass see
// the same order and break the table at the same rows; copies with nothing left to print print
// nothing.
void addTableContinuations(TSdbPars& APars, const productdata::TKundenStammdaten& ADaten);

// The piece of a table that one kind prints.
struct TablePiece {
    int number = 1; // from 1
    int count = 1;  // the pieces the sheet's order gives the table
    bool last() const { return number >= count; }
};

// The number of the piece the kind at the sheet's current paragraph prints, from 1. Outside the
// sheet's order (a paragraph position that does not hold the kind) the kind stands for the
// piece of its own number among the table's kinds.
int tablePieceNumber(const TSdbOutput& ASdb, TSdbPar AKind);

// Prints that piece through the table's row bookkeeping: APrint gets the first row and the row
// to stop before (-1: as far as the page allows, or to the end for the last piece) and answers
// the row the next piece starts with. A piece with nothing left to print calls nothing. The
// first piece of a layout pass sizes the bookkeeping to the pieces the order gives the table.
TablePiece printTablePiece(TSdbOutput& ASdb, TSdbPar AKind,
                           const std::function<int(int abZeile, int bisZeile)>& APrint);

} // namespace sds
