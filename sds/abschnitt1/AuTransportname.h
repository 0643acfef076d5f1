#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spSonstigesProduktTrans: the Australian proper shipping name under "Other means of
// identification", on sheets whose main country is Australia and whose product has an
// Australian UN number: for records edited before 15 July 2023, and for any record with the
// Magic letter "a".
void auTransportnameDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
