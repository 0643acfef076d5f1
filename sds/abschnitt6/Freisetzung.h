#pragma once

#include "sds/TSdbPar.h"

#include <string>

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

// What subsection 6.4, reference to other sections, says by the record's Verweis6: the author's
// own text as it stands; for the flag "J" (exactly) the reference to sections 8 and 13; for no
// text or another one-letter flag that none is required.
std::string referenceToOtherSectionsText(const TSdbOutput& ASdb);

} // namespace sds
