#pragma once

#include "platform/canvas/CanvasTypes.h"

// The plain colours the canvas and picture tests draw and look for.
namespace platform::test {

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};

} // namespace platform::test
