#pragma once

#include "sds/TSdbPar.h"

namespace sds {
class TSdbOutput;
}

namespace sds::abschnitt13 {

// spAbfallSnP: opens chapter 13 and sets the subsection "Product".
void abfallSnPDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void abfallProduktDrucken(TSdbOutput& ASdb, TSdbPar AKind);    // spAbfallProdukt
void abfallLeckageDrucken(TSdbOutput& ASdb, TSdbPar AKind);    // spAbfallLeckage
void abfallVerpackungDrucken(TSdbOutput& ASdb, TSdbPar AKind); // spAbfallVerpackung
void abfallSonstDrucken(TSdbOutput& ASdb, TSdbPar AKind);      // spAbfallSonst

} // namespace sds::abschnitt13
