#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spSonstigesProdukt1 to spSonstigesProdukt10: the other means of identification. A text that
// the sheet's set-up measured as a table (ArtikelBezeichnungTabelle) is printed in ten pieces,
// so that it can break across pages at the same rows in the layout and the print pass; any
// other text is one field line of the first kind, and the others print nothing.
void sonstigesProduktDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
