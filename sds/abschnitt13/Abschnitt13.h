#pragma once

#include "sds/TSdbPar.h"

#include <string>

namespace sds {
class TSdbOutput;
}

namespace sds::abschnitt13 {

// spAbfallSnP: opens chapter 13 and sets the subsection "Product".
void abfallSnPDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void abfallProduktDrucken(TSdbOutput& ASdb, TSdbPar AKind);    // spAbfallProdukt
void abfallLeckageDrucken(TSdbOutput& ASdb, TSdbPar AKind);    // spAbfallLeckage
void abfallVerpackungDrucken(TSdbOutput& ASdb, TSdbPar AKind); // spAbfallVerpackung
void abfallSonstDrucken(TSdbOutput& ASdb, TSdbPar AKind);      // spAbfallSonst

// The disposal kinds as the EU family prints them: chapter and section 13.1 in the REACH
// wording (Ukrainian for the Ukrainian format) and the European waste codes of the product
// and of the package.
void euAbfallSnPDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void uaAbfallSnPDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void euAbfallSnVDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void euAbfallVerpackungDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// A waste code with its description: the pending label in the label column (a line of its
// own when it is too wide), then the code followed by " =" at tab50 and the description from
// tab70. Nothing for an empty code.
void abfallschluesselDrucken(TSdbOutput& ASdb, const std::string& ASchluessel,
                             const std::string& ABezeichnung);

} // namespace sds::abschnitt13
