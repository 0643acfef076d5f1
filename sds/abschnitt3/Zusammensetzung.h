#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spKomponenten1 to spKomponenten7: the composition table (ZusammensetzungGhs) in seven pieces,
// so that it breaks across pages at the same rows in the layout and the print pass (bookkeeping
// in SdbSprachZustand::Tab3); a table longer than seven pages goes on in the further pieces the order
// gives it (PiecedTables.h). The first piece puts the label for the kind of substance or
// mixture in front; the last adds, in the EU-style formats, the pointer to the full texts of
// the H statements in section 16.
void komponentenDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
