#pragma once

#include "core/Result.h"

#include <filesystem>
#include <string>

namespace desktop {

// Why the local tables in `folder` could not be written, in the screen language. A failure on a
// file names the file and what failed, with the operating system's own text quoted as it gives
// it; any other names the folder, and its English text goes to the log, so that nothing of it is
// lost.
std::string saveFailureText(const core::Status& status, const std::filesystem::path& folder);

} // namespace desktop
