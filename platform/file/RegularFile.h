#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

// A regular file opened for reading whole: its descriptor (closed with the object) and its
// size when it was opened.
class RegularFile {
public:
    // Anything else than a regular file (a FIFO, a device such as /dev/zero, a folder) is
    // refused without waiting on it, as is a file larger than `maxBytes`; the error names
    // the file and the reason.
    static Result<RegularFile> open(const std::filesystem::path& source, std::uintmax_t maxBytes);

    int descriptor() const { return m_fd.get() ? *m_fd : -1; }
    std::uintmax_t size() const { return m_size; }

private:
    struct Closer {
        void operator()(int* fd) const;
    };
    std::unique_ptr<int, Closer> m_fd;
    std::uintmax_t m_size = 0;
};

// The text of an errno value.
std::string systemError(int code);

} // namespace platform
