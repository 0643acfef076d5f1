#pragma once

#include "platform/Result.h"

#include <filesystem>

namespace platform {

// The file of the running program; fails naming why where the system does not tell it.
Result<std::filesystem::path> runningProgram();

// Whether `program` lies in the build tree this code was built in. Such a program takes what the
// build made where the install's is missing; a program installed or copied elsewhere never does,
// as a build tree may be of another version or gone tomorrow.
bool inBuildTree(const std::filesystem::path& program);

// The folder of what the programs read at run time (pictures, help pages): share/taviro where
// the install puts it relative to the running program. A program of the build tree without one
// reads the checkout's resources/, where the build leaves them. Any other program gets the
// installed place, which a reader then names as missing.
std::filesystem::path programResources();

} // namespace platform
