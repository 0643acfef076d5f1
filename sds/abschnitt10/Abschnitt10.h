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

// spReaktivitaet as the EU family prints it: the chapter in its REACH wording (Ukrainian
// for the Ukrainian format) and section 10.1.
void euReaktivitaetDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void uaReaktivitaetDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds::abschnitt10
