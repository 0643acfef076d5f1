#include "sds/SdbDrucker.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt16Drucker()
{
    return {};
}

} // namespace sds
