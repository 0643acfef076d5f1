#include "sds/ParagraphOrder.h"

#include "sds/NationalKinds.h"

#include <algorithm>

namespace sds {

TSdbPars buildParagraphOrder(const SdbOrderTable& table, std::span<const std::string> isoLaender,
                             std::size_t mainCount, char sdbTyp)
{
    const auto tableBegin = table.pars.begin();
    TSdbPars order(tableBegin, tableBegin + static_cast<std::ptrdiff_t>(table.vorschrStart) + 1);
    for (std::size_t i = 0; i < isoLaender.size(); ++i) {
        const TSdbPars kinds = nationalKinds(isoLaender[i], i < mainCount, sdbTyp);
        order.insert(order.end(), kinds.begin(), kinds.end());
    }
    order.push_back(TSdbPar::spVorschrSonst);
    // The places left in the block print nothing, up to and including the
    // first reserve entry, so a block that fits keeps the table's positions.
    while (order.size() <= table.reserveBegin)
        order.push_back(TSdbPar::spVorschrEnde);
    // Kinds beyond the block take reserve places first; past the reserve the
    // order grows and section 16 follows in full.
    const std::size_t resume = std::min(order.size(), table.reserveEnd);
    order.insert(order.end(), tableBegin + static_cast<std::ptrdiff_t>(resume), table.pars.end());
    // Growth uses up the spare spEnde entries first; the last one always stays.
    while (order.size() > table.pars.size() && order[order.size() - 2] == TSdbPar::spEnde)
        order.pop_back();
    return order;
}

} // namespace sds
