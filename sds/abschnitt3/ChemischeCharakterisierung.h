#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spChemChar: opens section 3 in the format's wording, then the chemical characterisation and
// the information on nanoforms.
void chemCharDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
