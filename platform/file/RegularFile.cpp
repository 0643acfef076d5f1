#include "platform/file/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string systemError(int code)
{
    std::string text = std::strerror(code);
    // A write beyond the process's file-size limit fails with EFBIG once SIGXFSZ is ignored;
    // the limit, not the file system, is then what the user has to change.
    rlimit limit{};
    if (code == EFBIG && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        text += " (the file-size limit of this process, ulimit -f, is " +
                std::to_string(limit.rlim_cur) + " bytes)";
    return text;
}

Error systemFileError(FileFailure::Kind kind, const std::string& file, std::string_view doing,
                      int code)
{
    std::string system = systemError(code);
    return Error{file + ": " + std::string(doing) + ": " + system,
                 FileFailure{kind, file, std::move(system)}};
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_size(other.m_size)
{
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Result<RegularFile> RegularFile::open(const std::filesystem::path& source,
                                      std::uintmax_t maxBytes)
{
    // Non-blocking, so that opening a FIFO without a writer does not wait for one.
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return systemFileError(FileFailure::Kind::Read, source.string(), "cannot open", errno);
    RegularFile file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return systemFileError(FileFailure::Kind::Read, source.string(), "cannot read", errno);
    if (!S_ISREG(st.st_mode))
        return Error{source.string() + ": refused: not a regular file"};
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return Error{source.string() + ": refused: " + std::to_string(st.st_size) +
                     " bytes is more than the " + std::to_string(maxBytes) +
                     " such a file may have"};
    file.m_size = static_cast<std::uintmax_t>(st.st_size);
    return file;
}

} // namespace platform
