#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spAteSclM: acute toxicity estimates, specific concentration limits and M-factors, printed
// by the EU 2020 formats and by sheets whose main country is Great Britain.
void ateSclMDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
