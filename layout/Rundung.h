#pragma once

#include <cmath>

namespace layout {

// Rounds to the nearest integer, exact halves to the even neighbour, as every pixel and
// millimetre value of the page geometry is rounded.
inline int rundeGerade(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace layout
