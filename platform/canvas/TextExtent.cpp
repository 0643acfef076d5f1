#include "platform/canvas/TextExtent.h"

#include <algorithm>

namespace platform {

std::size_t TextExtent::fitCount(int maxWidth) const
{
    // Advances never decrease, so the first one past maxWidth ends the fitting part.
    const auto end = std::upper_bound(advances.begin(), advances.end(), maxWidth);
    return static_cast<std::size_t>(end - advances.begin());
}

} // namespace platform
