#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// The mode paragraphs of 14.6 for the international regulations: each sets its sub-heading and
// prints the record's table text for the mode, or its rows left of an optional label column
// (TransportSymbolsSDS 2), the long block only with TransportLong.
// spTranspADR: road and rail, for sheets of the EU or the UN, and some first countries.
void adrDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspADN: inland waterways when the sheet prints ADN, with the tank-vessel block (ADN-C)
// when TransportADNplus is set.
void adnDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspIMDG: sea; the stowage rows by the record's edit date (2015 onwards: stowage and
// handling, segregation; before: stowage and segregation).
void imdgDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspIATA: air.
void iataDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
