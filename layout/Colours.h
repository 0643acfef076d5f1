#pragma once

#include "platform/canvas/CanvasTypes.h"

// The plain colours the engine and several documents draw with, as COLORREF values
// (0x00BBGGRR: red is the low byte).
namespace layout {

inline constexpr platform::Colorref kBlack = 0x000000;
inline constexpr platform::Colorref kWhite = 0xFFFFFF;
inline constexpr platform::Colorref kRed = 0x0000FF;
inline constexpr platform::Colorref kYellow = 0x00FFFF;

} // namespace layout
