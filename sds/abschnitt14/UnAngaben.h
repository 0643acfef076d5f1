#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spTransUNNummer: opens chapter 14 in the format's wording; 14.1 the UN numbers, as the
// record's table text or grouped by mode, with the Australian number where that gate is open.
void unNummerDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTransUNBez: 14.2 the proper shipping names.
void unBezeichnungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTransUNKlassen: 14.3 the classes, with the column of transport labels beside them when
// TransportSymbolsSDS is 1 (always in format 'u'); what follows starts below the column.
void unKlassenDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTransUNPG: 14.4 the packing groups.
void unVerpackungsgruppeDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
