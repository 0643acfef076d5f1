#include "platform/file/AtomicFile.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string systemError(int code)
{
    return std::strerror(code);
}

// New files get the permissions an ordinary open() would give them; a rewritten
// file keeps its own.
void copyMode(const std::filesystem::path& target, int fd)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target, std::filesystem::path temporary, int fd)
    : m_target(std::move(target)), m_temporary(std::move(temporary)), m_fd(fd)
{
}

Result<std::unique_ptr<AtomicFile>> AtomicFile::create(const std::filesystem::path& target)
{
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return Error{target.string() + ": cannot create a temporary file: " + systemError(errno)};
    copyMode(target, fd);
    return std::unique_ptr<AtomicFile>(new AtomicFile(target, pattern, fd));
}

AtomicFile::~AtomicFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed) {
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
    }
}

void AtomicFile::write(std::string_view bytes)
{
    // Writers such as the PDF serializer hand over many small pieces: they collect in the
    // buffer so the kernel sees few large writes.
    if (m_buffer.size() + bytes.size() <= kPufferGroesse) {
        m_buffer.append(bytes);
        return;
    }
    flushBuffer();
    if (bytes.size() < kPufferGroesse)
        m_buffer.append(bytes);
    else
        writeThrough(bytes);
}

void AtomicFile::flushBuffer()
{
    writeThrough(m_buffer);
    m_buffer.clear();
}

void AtomicFile::writeThrough(std::string_view bytes)
{
    while (m_firstError.empty() && !bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            m_firstError = m_target.string() + ": cannot write: " + systemError(errno);
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

Status AtomicFile::commit()
{
    assert(!m_committed && "commit() once only");
    flushBuffer();
    if (!m_firstError.empty())
        return Error{m_firstError};
    if (::fsync(m_fd) != 0)
        return Error{m_target.string() + ": cannot write: " + systemError(errno)};
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return Error{m_target.string() + ": cannot write: " + systemError(errno)};
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return Error{m_target.string() + ": cannot replace the file: " + systemError(errno)};
    m_committed = true;
    return Status::success();
}

Status writeFileAtomically(const std::filesystem::path& target, std::string_view bytes)
{
    auto file = AtomicFile::create(target);
    if (!file)
        return Error{file.error()};
    (*file)->write(bytes);
    return (*file)->commit();
}

Result<std::string> readWholeFile(const std::filesystem::path& source)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return Error{source.string() + ": cannot open: " + systemError(errno)};
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return Error{source.string() + ": cannot read"};
    return content.str();
}

} // namespace platform
