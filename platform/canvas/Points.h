#pragma once

namespace platform {

// Font sizes and PDF page sizes are given in points, 72 to the inch.
inline constexpr double kPointsPerInch = 72.0;

} // namespace platform
