#pragma once

#include "core/Result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace core {

// Starts the program as a new process in the working folder, with the
// arguments passed as they are (no shell sees them), and returns without
// waiting; the process inherits the environment and open handles. The child
// is reaped when it ends. A start the system refuses is an error with the
// system's reason.
Status ProgrammStarten(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments,
                       const std::filesystem::path& workingFolder);

} // namespace core
