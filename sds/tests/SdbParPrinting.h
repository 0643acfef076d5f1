#pragma once

#include "sds/TSdbPar.h"

#include <ostream>

namespace sds {

// GoogleTest shows kinds by name in failure messages.
inline void PrintTo(TSdbPar kind, std::ostream* os)
{
    *os << sdbParName(kind);
}

} // namespace sds
