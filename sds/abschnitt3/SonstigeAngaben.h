#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spSonstProdukt: hazardous impurities and additional information on the composition.
void sonstProduktDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
