#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spPersonenmass: opens section 6, then the personal precautions.
void personenmassDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spReinigung: the methods for containment and for cleaning up.
void reinigungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spUmweltmass: the environmental precautions.
void umweltmassDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spFreisetzung: the technical measures and the further information on a release.
void freisetzungDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
