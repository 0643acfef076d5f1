#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spIdentifikation, spIdentifikation1 and spIdentifikation3: the CAS number; in the formats
// that know them also the EC and EU index numbers and, for the first two kinds, the UFI line.
void identifikationDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// spIdentWeitere: the RTECS number (left out of UFI format sheets edited from 1 March 2022)
// and the colour index number.
void identWeitereDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
