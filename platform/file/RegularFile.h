#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A regular file opened for reading whole: its descriptor (closed with the object) and its
// size when it was opened.
class RegularFile {
public:
    // Anything else than a regular file (a FIFO, a device such as /dev/zero, a folder) is
    // refused without waiting on it, as is a file larger than `maxBytes`; the error names
    // the file and the reason.
    static Result<RegularFile> open(const std::filesystem::path& source, std::uintmax_t maxBytes);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    ~RegularFile();

    int descriptor() const { return m_fd; }
    std::uintmax_t size() const { return m_size; }

private:
    explicit RegularFile(int fd) : m_fd(fd) {}
    int m_fd = -1;
    std::uintmax_t m_size = 0;
};

// The text of an errno value; for EFBIG with the process's file-size limit, when one is set.
std::string systemError(int code);

// The error "<file>: <doing>: <system text>" for the errno value `code`, which also says its kind,
// the file and the system's text in parts (FileFailure).
Error systemFileError(FileFailure::Kind kind, const std::string& file, std::string_view doing,
                      int code);

} // namespace platform
