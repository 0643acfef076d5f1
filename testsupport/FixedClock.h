#pragma once

#include <chrono>

namespace testsupport {

// The creation date every test document carries, so its bytes and its text never depend on
// the wall clock: 2026-12-13 07:31:52 UTC.
inline constexpr std::chrono::sys_seconds kFixedDate{std::chrono::seconds{1797147112}};

} // namespace testsupport
