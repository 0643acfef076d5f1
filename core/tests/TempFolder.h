#pragma once

#include "testsupport/TempFolder.h"

#include <filesystem>

namespace coretest {

using testsupport::TempFolder;

// Clears every write permission bit: the counterpart of the read-only attribute.
inline void makeWriteProtected(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    std::filesystem::permissions(path,
                                 perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
}

} // namespace coretest
