#pragma once

#include <filesystem>

namespace core {

// True when the file or folder may not be written: it carries no write
// permission bit at all (the counterpart of the platform's read-only
// attribute, honoured even for the super-user) or the process is denied
// write access. A path that does not exist is not write-protected.
bool isWriteProtected(const std::filesystem::path& path);

} // namespace core
