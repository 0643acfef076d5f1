#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// The former EU labelling of the EU 2010 table: spKennzeichnung, spKennzR and spKennzS.
void kennzeichnungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void kennzRDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void kennzSDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// The label elements of section 2: heading, pictograms and signal word (spKennzGhsSymbole),
// hazard statements (spKennzGhsH) and precautionary statements with the Mexican special
// labelling (spKennzGhsP).
void kennzGhsSymboleDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void kennzGhsHDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void kennzGhsPDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
