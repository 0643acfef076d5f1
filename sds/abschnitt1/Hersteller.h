#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spHersteller: the details of the supplier. Under "Company name:" the company block of the
// sheet's address record (names, street or post-office box, town and country, web, e-mail,
// telephone, fax, the department responsible for information), unless the sheet has no
// address or the Magic letter "I" leaves the block out; then the record's own supplier text, its
// importer or supplier in the country of use, and the section 1 remark where the setting
// ZusatzAbschnitt1 puts it.
void herstellerDrucken(TSdbOutput& ASdb, TSdbPar AKind);

} // namespace sds
