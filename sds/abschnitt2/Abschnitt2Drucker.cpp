#include "sds/SdbDrucker.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt2Drucker()
{
    return {};
}

} // namespace sds
