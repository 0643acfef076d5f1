#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spNotfall: the emergency telephone number, label and number in bold.
void notfallDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
