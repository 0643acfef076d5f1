#pragma once

#include "core/Result.h"

#include <filesystem>

namespace batch {

// Opens a folder in the desktop's file manager: xdg-open from the PATH, started with the folder
// as its one argument (no shell sees the name). Fails when xdg-open cannot be found or started.
core::Status OpenFolder(const std::filesystem::path& folder);

} // namespace batch
