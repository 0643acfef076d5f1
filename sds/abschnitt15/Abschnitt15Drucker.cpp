#include "sds/SdbDrucker.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt15Drucker()
{
    return {};
}

} // namespace sds
