#pragma once

#include "sds/SdbOrderTable.h"
#include "sds/TSdbPar.h"

#include <cstddef>
#include <span>
#include <string>

namespace sds {

// A sheet's paragraph order: the format's table with its national block
// rebuilt for the product's countries. After spVorschrStart come, for each
// entry of isoLaender in list order, the kinds of nationalKinds (the first
// mainCount entries are the sheet's own countries, IsoLaenderKurz.Count),
// then spVorschrSonst, then spVorschrEnde up to the table's reserve run.
//
// While the kinds fit the national block and its reserve, every other kind
// keeps its position and the order has the table's kSdbParCount entries.
// More kinds make the order longer: section 16 follows them complete and the
// order still ends with spEnde, so no kind is overwritten or lost.
TSdbPars buildParagraphOrder(const SdbOrderTable& table, std::span<const std::string> isoLaender,
                             std::size_t mainCount, char sdbTyp);

} // namespace sds
