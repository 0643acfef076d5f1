#pragma once

#include "core/Result.h"

#include <filesystem>

namespace core {

// The folder of this user's lock files, where no other user can make or hold a lock against
// a run: "taviro" in $XDG_RUNTIME_DIR, when that is an absolute path to a folder of this user's
// that no one else may write; else "taviro/locks" in $XDG_CACHE_HOME (an absolute path) or in
// ~/.cache; else, for an account without a home it may write, "taviro-<user id>" in $TMPDIR (an
// absolute path) or /tmp. Made when missing (mode 0700, the umask applied); a folder that is a
// link or another user's or that another user may write is refused, naming it, and the next
// place is tried. The error names why no place served.
Result<std::filesystem::path> userLockFolder();

} // namespace core
