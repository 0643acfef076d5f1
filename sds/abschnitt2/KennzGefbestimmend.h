#pragma once

#include "sds/TSdbPar.h"

#include <string>

namespace sds {

class TSdbOutput;

// The chapter band text of section 15 as the kind before the regulations sets it; empty for the
// formats ('A', 'Z') whose section 15 opens without one of their own.
std::string abschnitt15Kapitel(TSdbOutput& ASdb);

// spKennzGefbestimmend: sets the chapter of section 15 in the format's wording; prints nothing
// itself.
void kennzGefbestimmendDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
