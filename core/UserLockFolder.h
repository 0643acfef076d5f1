#pragma once

#include "core/Result.h"
#include "platform/file/FileLock.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace core {

// The folders of this user's lock files, where no other user can make or hold a lock against
// a run: "taviro" in $XDG_RUNTIME_DIR, when that is an absolute path to a folder of this user's
// that no one else may write; else "taviro/locks" in $XDG_CACHE_HOME (an absolute path) or in
// ~/.cache; else, for an account without a home it may write, its folders in $TMPDIR (an
// absolute path) or /tmp. A folder of the first two places is made when missing; one that is a
// link or another user's or that another user may write is refused, naming it, and the next
// place is tried. In the temporary folder, where anyone may take a name first, every folder of
// this user's that no one else may write named "taviro-<user id>" or "taviro-<user id>.<ending>"
// serves; where there is none, "taviro-<user id>" is made, or, where another user took that
// name, one with a random ending. Two runs that start at once may each make one, so every such
// folder found there is answered, in the order of their names, and a lock is taken in each
// (acquireUserLock). Folders are made with mode 0700, the umask applied. The error names why no
// place served.
Result<std::vector<std::filesystem::path>> userLockFolders();

// This user's lock on the work `name` on the files of `folder` (see platform::FileLock), taken
// in each of `lockFolders` (as userLockFolders answered them) in the order of their names. Where
// userLockFolders answers a folder more once they are held (another run made one meanwhile), they
// are let go and taken anew in all of them: so any two runs that hold the lock hold it in one
// folder at least, and the second waits for the first. `waiting` as FileLock::acquire has it,
// told once.
Result<std::vector<platform::FileLock>>
acquireUserLock(std::vector<std::filesystem::path> lockFolders, const std::filesystem::path& folder,
                std::string_view name, const std::function<void(std::string_view)>& waiting = {});

} // namespace core
