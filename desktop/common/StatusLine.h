#pragma once

namespace desktop {

// How long a line stays in the main window's status bar, in milliseconds.
inline constexpr int kStatusLineMs = 30000;

} // namespace desktop
