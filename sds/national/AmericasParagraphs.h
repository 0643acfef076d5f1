#pragma once

#include "sds/TSdbPar.h"

namespace sds {
class TSdbOutput;
}

// The paragraph kinds that the Brazilian, Mexican, Argentine and Chilean sheets word their own
// way; their format classes list them with the kinds they print.
namespace sds::national {

// Brazil, spTransUNBulk: transport in bulk according to IMO instruments.
void brazilBulkDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// Mexico: the chapter openings of sections 3, 6, 7, 10 and 13 in their SECTION wording and the
// flammability lines of section 9 (spChemChar, spPersonenmass, spUmgang, spDatenBrand,
// spDatenEx, spReaktivitaet, spAbfallSnP).
void mexicoDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// Mexico, spIdentifikation: the CAS number; a substance also its UN number, the land one or,
// without it, the air one.
void mexicoIdentifikationDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// Argentina, spReaktivitaet: a line inside the stability section, which the Argentine order
// puts first.
void argentinaReaktivitaetDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// Chile, spNotfall: the poisons information service, its number in bold.
void chileNotfallDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// Chile, spEinstufungChile: the transport classification by NCh382 and the transport labels by
// NCh 2190.
void chileEinstufungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// Chile, spVorschrChileNfpa: the safety signal by NCh 1411/4 (the NFPA diamond with the rating
// text) and the lines of specific classification and symbol.
void chileSicherheitssignalDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds::national
