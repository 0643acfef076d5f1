#include "platform/file/AtomicFile.h"

#include "platform/file/RegularFile.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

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
    : m_target(std::move(target)),
      m_temporary(std::move(temporary)),
      m_fd(fd)
{
}

Result<std::unique_ptr<AtomicFile>> AtomicFile::create(const std::filesystem::path& target)
{
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    // A file without a name, linked in only by commit(): a run that is killed or aborts
    // before leaves nothing behind. File systems without it get a named temporary file.
    const int anonymous = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (anonymous >= 0) {
        copyMode(target, anonymous);
        return std::unique_ptr<AtomicFile>(new AtomicFile(target, {}, anonymous));
    }
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return Error{target.string() +
                           ": cannot create a temporary file: " + systemError(errno)};
    copyMode(target, fd);
    return std::unique_ptr<AtomicFile>(new AtomicFile(target, pattern, fd));
}

AtomicFile::~AtomicFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temporary.empty()) {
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
    if (m_temporary.empty()) {
        if (Status s = linkAnonymous(); !s)
            return s;
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return Error{m_target.string() + ": cannot write: " + systemError(errno)};
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return Error{m_target.string() + ": cannot replace the file: " + systemError(errno)};
    m_committed = true;
    return Status::success();
}

// Gives the anonymous file a temporary name beside the target, for the rename.
Status AtomicFile::linkAnonymous()
{
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    std::filesystem::path folder = m_target.parent_path();
    if (folder.empty())
        folder = ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = (folder / ("." + m_target.filename().string() + ".tmp-XXXXXX")).string();
        const int probe = ::mkstemp(name.data()); // reserves a fresh name
        if (probe < 0)
            break;
        ::close(probe);
        ::unlink(name.c_str());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_temporary = name;
            return Status::success();
        }
        if (errno != EEXIST)
            break;
    }
    return Error{m_target.string() + ": cannot create the file: " + systemError(errno)};
}

Status writeFileAtomically(const std::filesystem::path& target, std::string_view bytes)
{
    auto file = AtomicFile::create(target);
    if (!file)
        return Error{file.error()};
    (*file)->write(bytes);
    return (*file)->commit();
}

Result<std::string> readWholeFile(const std::filesystem::path& source,
                                        std::uintmax_t maxBytes)
{
    Result<RegularFile> file = RegularFile::open(source, maxBytes);
    if (!file)
        return Error{file.error()};
    const int fd = file->descriptor();
    // One byte more than the file holds, so the read that finds its end needs no room of its
    // own: growing the string there would copy the whole file into a buffer twice its size.
    std::string content;
    content.resize(static_cast<std::size_t>(file->size()) + 1);
    std::size_t done = 0;
    // A file that grows while it is read is read up to the limit and refused beyond it.
    for (;;) {
        if (done == content.size()) {
            if (content.size() > maxBytes)
                return Error{source.string() + ": refused: more than " +
                                   std::to_string(maxBytes) + " bytes"};
            content.resize(content.size() + 64 * 1024);
        }
        const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Error{source.string() + ": cannot read: " + systemError(errno)};
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    content.resize(done);
    return content;
}

} // namespace platform
