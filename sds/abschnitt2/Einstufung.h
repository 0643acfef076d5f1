#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spEinstufungGhs: the chapter of section 2, the classification heading and, for Japan, the
// PDSCL class in red.
void einstufungGhsDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spEinstufung: the classification heading of the formats outside the EU family.
void einstufungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spEinstufungGhsSymbole: the classification (table or the statement of an unclassified
// product). Sets hatEK: false for articles, cosmetic and medicinal products, true otherwise.
void einstufungGhsSymboleDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spEinstufungSonst: other hazards with the PBT/vPvB and endocrine assessment.
void einstufungSonstDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// The phrase that states a product without classification is not hazardous: mixtures in the
// formats' own wording, substances one sentence.
int nichtEingestuftPhrase(const TSdbOutput& ASdb);

} // namespace sds
