#pragma once

#include "sds/TSdbPar.h"

namespace productdata {
struct TKundenKennzeichnung;
}
namespace sds {
class TSdbOutput;
}

namespace sds::labelling {

// spVorschrEuKennzKleinmenge: the labelling of packages of at most 125 mL, when the setting
// LabelSmallPack is on, the product has labelling elements and its small-package labelling
// differs from section 2 for its users. A product for commercial users takes the commercial
// flags when they differ and the consumer flags when only those do; any other product takes
// the consumer flags. Pictograms, signal word, hazard and precautionary statements are those
// the flags select; a row without any says "not applicable".
void printSmallPackageLabelling(TSdbOutput& ASdb, TSdbPar AKind);

// spVorschrEuKennzEtikett: the special labelling of the EU-style formats: the hazard
// statements flagged for it, the record's texts for labelling and the special provisions for
// certain mixtures. Nothing when none of them is due.
void printSpecialLabelling(TSdbOutput& ASdb, TSdbPar AKind);

// Whether the special labelling block prints this hazard statement of the record (EUH066
// and the other statements flagged for it), so that the hazard statements under the same
// heading leave it to the block.
bool printedAsSpecialLabelling(const TSdbOutput& ASdb,
                               const productdata::TKundenKennzeichnung& AStatement);

// spVorschrGhsKennzEtikett: the record's texts for labelling under "Special labelling", in the
// GHS-based formats and only when Japan is the sheet's first country.
void printGhsSpecialLabelling(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds::labelling
