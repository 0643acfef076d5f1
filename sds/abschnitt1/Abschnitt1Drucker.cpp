#include "sds/SdbDrucker.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt1Drucker()
{
    return {};
}

} // namespace sds
