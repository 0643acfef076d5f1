#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// The EU paragraphs of the national block. The EU as one of the sheet's own countries:
// spVorschrEu opens "National regulations - EU Member States" ("EC member states" on the EU 2010
// and EU 2015 formats, which keep their wording) with the VOC content and the
// restrictions on use; spVorschrEuSonst adds the further EU regulations. The EU as a further
// country: spVorschrUsEu prints the EC (or list) number, the EU index number and the further
// EU regulations under the same heading.
void vorschrEuDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void vorschrEuSonstDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void vorschrUsEuDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
