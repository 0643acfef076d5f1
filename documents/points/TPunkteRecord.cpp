#include "documents/points/TPunkteRecord.h"

#include <cmath>
#include <limits>

namespace documents {

core::Result<std::int64_t> TPunkteRecord::Summe(bool ADR) const
{
    // The product of a double and a 32-bit factor is exact enough to round here; nearbyint
    // rounds halves to even in the default rounding mode.
    const double punkte = std::nearbyint(Menge * static_cast<double>(Punkte(ADR)));
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    if (!std::isfinite(punkte) || punkte > kMax || punkte < kMin)
        return core::Error{Kennung + ": the points of the quantity do not fit in a whole number"};
    return static_cast<std::int64_t>(punkte);
}

} // namespace documents
