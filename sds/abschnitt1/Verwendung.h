#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spVerwendung: the heading of the relevant uses and the general use of the product.
void verwendungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spIdentVerwendungAllg: "Identified uses:" and the short title of every exposure scenario of
// ExpoOrder that has no annex; without such scenarios the label stays pending for the next text.
void identVerwendungAllgDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spAbgeratVerwendung: the identified uses and uses advised against, under a label still
// pending from the kinds before.
void abgeratVerwendungDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
