#include "sds/SdbDrucker.h"

#include "sds/labelling/LabellingParagraphs.h"

namespace sds {
namespace {

constexpr SdbDruckerEintrag kLabelling[] = {
    {TSdbPar::spVorschrEuKennzKleinmenge, labelling::printSmallPackageLabelling},
    {TSdbPar::spVorschrEuKennzEtikett, labelling::printSpecialLabelling},
    {TSdbPar::spVorschrGhsKennzEtikett, labelling::printGhsSpecialLabelling},
};

} // namespace

std::span<const SdbDruckerEintrag> labellingPrinters()
{
    return kLabelling;
}

} // namespace sds
