#pragma once

#include "sds/Tabellenstuecke.h"

namespace sds {

// The row bookkeeping of the national regulation texts that may be XML tables printed in pieces:
// Canada, Japan, New Zealand, and the USA's short federal, federal and state regulations. Each
// starts with three pieces; a table that needs more pages gets more (RegulationTables.h).
struct RegulationTablePieces {
    Tabellenstuecke ca{3};
    Tabellenstuecke jp{3};
    Tabellenstuecke nz{3};
    Tabellenstuecke usShort{3};
    Tabellenstuecke usFederal{3};
    Tabellenstuecke usState{3};
};

} // namespace sds
