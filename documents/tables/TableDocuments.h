#pragma once

#include "layout/TTabelleOutput.h"

#include <cstdint>

namespace productdata {
class TAnschriftDatensatz;
class TKundenDatensatz;
} // namespace productdata

namespace documents {

// The three table documents of the detergents regulation, in their stored order.
enum class TDetVoDatenblatt : std::uint8_t {
    detvoKennz, // labelling of contents
    detvoMed,   // ingredient datasheet for medical staff
    detvoVerz,  // list of ingredients
};

// Every text is in the document's print language, heading and identifier line included, so a
// sheet printed in one language carries no word of the screen's: the document is bound to its
// record (SetDatenAnschrift) before it is filled. The setting "NumberName" of "Taviro Options"
// at -1 leaves the identifier line out.

// The worker protection category matrix: the record's hazard table with its class and note.
void EinstufungsmatrixInitialisieren(layout::TTabelleOutput& AInst,
                                     const productdata::TKundenDatensatz& AKundenDatensatz);

// The regulatory status: the record's status table with its note, under no heading.
void RegulStatusInitialisieren(layout::TTabelleOutput& AInst,
                               const productdata::TKundenDatensatz& AKundenDatensatz);

// One sheet of the detergents regulation in portrait, closed by the manufacturer's postal
// address with its web address, e-mail, telephone and fax (AAnschrift may be null: no address).
void DetVoDatenblattInitialisieren(layout::TTabelleOutput& AInst,
                                   const productdata::TKundenDatensatz& AKundenDatensatz,
                                   const productdata::TAnschriftDatensatz* AAnschrift,
                                   TDetVoDatenblatt AArt);

} // namespace documents
