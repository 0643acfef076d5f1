#pragma once

#include "platform/Result.h"

#include <filesystem>

namespace platform {

// An exclusive lock on a name, between processes and between threads alike, for work on files
// that no two runs may do at once (the set of pages one document is written as). acquire()
// waits until no other holder is left. The lock file is made by the first holder and removed
// by the last; one that a killed process left behind is simply taken over.
class FileLock {
public:
    static Result<FileLock> acquire(const std::filesystem::path& lockFile);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

private:
    FileLock(std::filesystem::path path, int fd) : m_path(std::move(path)), m_fd(fd) {}

    std::filesystem::path m_path;
    int m_fd = -1;
};

} // namespace platform
