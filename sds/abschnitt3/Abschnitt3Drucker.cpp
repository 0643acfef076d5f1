#include "sds/SdbDrucker.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt3Drucker()
{
    return {};
}

} // namespace sds
