#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spTransUNUmwelt: 14.5 whether the product is environmentally hazardous ("s" among the land
// labels) and the marine-pollutant lines, inside the text area.
void umweltDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTransUNMassnahmen: the 14.6 heading under which the mode paragraphs print.
void massnahmenDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTranspSonst: the other transport information, "No dangerous good" for an EU 2020 sheet
// without any transport data, and the Hazchem code when Australia is listed.
void sonstigesDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spTransUNBulk: 14.7 transport in bulk.
void bulkDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
