#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spZoll: the customs tariff number, unless the setting PrintCTN is below 1.
void zollDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
