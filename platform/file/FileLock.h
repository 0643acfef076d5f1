#pragma once

#include "platform/Result.h"
#include "platform/file/RemovedOnSignal.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

// An exclusive lock on a name, between processes and between threads alike, for work on files
// that no two runs may do at once (the set of pages one document is written as). acquire()
// waits until no other holder is left. The lock file is made by the first holder and removed by
// the last, or, should a signal end the holder, before it ends (RemovedOnSignal); one
// that a killed process left behind is simply taken over. The lock file belongs in a folder of
// the user's alone (fileFor): in a folder other users may write, another user could make it
// first and hold it against every run.
class FileLock {
public:
    // The lock file in `lockFolder`, a folder of this user's alone, for the work `name` on the
    // files of `folder`: named after the folder's identity (device and inode, so that every path
    // to it gives one lock) and a digest of `name`. The error names a folder that is not there.
    static Result<std::filesystem::path> fileFor(const std::filesystem::path& lockFolder,
                                                 const std::filesystem::path& folder,
                                                 std::string_view name);

    // `waiting` hears once, before the wait, what the run waits for, when another holds the
    // lock; the text names the lock file.
    static Result<FileLock> acquire(const std::filesystem::path& lockFile,
                                    const std::function<void(std::string_view)>& waiting = {});

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

    // The file the lock is held on.
    const std::filesystem::path& path() const { return m_path; }

private:
    // `removal`: the guard of the lock file where this run made it, else one is taken now.
    FileLock(std::filesystem::path path, int fd, std::optional<RemovedOnSignal> removal);

    std::filesystem::path m_path;
    int m_fd = -1;
    std::optional<RemovedOnSignal> m_removal;
};

} // namespace platform
