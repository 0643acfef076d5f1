#pragma once

#include "sds/TSdbPar.h"

namespace sds {
class TSdbOutput;
}

namespace sds::abschnitt10 {

// spReaktivitaet: opens chapter 10 (the Argentine format opens it at spStabilitaet).
void reaktivitaetDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spStabilitaet to spZersetzung.
void stabilitaetDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds::abschnitt10
