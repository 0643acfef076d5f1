#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// The USA-style hazard overview of section 2 (kinds spHazardsAppearance to
// spHazardsEnvironment). With UsGhsDrucken they print the GHS classification and label elements,
// without it the record's own overview texts.
void hazardsAppearanceDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void hazardsPhysDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void hazardsPhys2Drucken(TSdbOutput& ASdb, TSdbPar AKind);
void hazardsPhys3Drucken(TSdbOutput& ASdb, TSdbPar AKind);
void hazardsPhys4Drucken(TSdbOutput& ASdb, TSdbPar AKind);
void hazardsOshaDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void hazardsHealthDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void hazardsEnvironmentDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
