#pragma once

#include "sds/TSdbPar.h"

namespace sds {
class TSdbOutput;
}

namespace sds::klassen {

// The paragraphs of sections 1, 4 and 6 that the whole EU family words its own way.
// spAbgeratVerwendung: the identified uses under the label still pending, then the uses
// advised against under their own label.
void euAbgeratVerwendungDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spEHSymptome: the symptoms under the numbered section "4.2".
void euEHSymptomeDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spVerweis813: section "6.4" with what the record's Verweis6 says (the author's text, the
// reference to sections 8 and 13, or "not required"; referenceToOtherSectionsText).
void euVerweis813Drucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds::klassen
