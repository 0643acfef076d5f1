#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spAngabenProdukt: opens section 1 with its chapter and "Product identifier" heading, then
// prints the trade name, the further names of the product when the sheet shows synonyms and,
// in the EU-style formats and the Ukrainian one, the REACH registration number.
void produktidentifikatorDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
