#pragma once

#include "sds/TSdbPar.h"

#include <string>

namespace sds {

class TSdbOutput;

// spExposition: the engineering controls, with the reference to the storage section when the
// sheet has one.
void expositionDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spSchutzAtem to spSchutzAllg: the personal protective equipment.
void schutzDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spExpositionVerbraucher, spExpositionUmwelt: consumer and environmental exposure controls.
void expositionWeitereDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// The section heading of spExposition in the sheet's format.
std::string expositionSection(TSdbOutput& ASdb);

} // namespace sds
