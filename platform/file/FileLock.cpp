#include "platform/file/FileLock.h"

#include "platform/file/RegularFile.h"
#include "platform/text/Digest.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A lock file is the user's alone, whatever the umask of the run that made it.
constexpr mode_t kLockFileMode = 0600;

// A lock file opened for locking: the descriptor (or -errno), and the guard of the file where
// this run made it.
struct OpenedLockFile {
    int fd;
    std::optional<RemovedOnSignal> removal;
};

// Opens the lock file for reading, made when it is missing; a lock needs no more. FIFOs and
// devices are never waited on, links never followed. A file this run makes is guarded from
// before it exists, so that a signal never finds it made and not yet guarded.
OpenedLockFile openForLocking(const std::filesystem::path& lockFile)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT)
            return {fd >= 0 ? fd : -errno, std::nullopt};
        RemovedOnSignal removal(lockFile);
        const int made = ::open(
            lockFile.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
        const int error = errno;
        if (made >= 0) {
            removal.made();
            ::fchmod(made, kLockFileMode);
            return {made, std::move(removal)};
        }
        // Another run made it first: open that one.
        if (error != EEXIST)
            return {-error, std::nullopt};
    }
    return {-EAGAIN, std::nullopt};
}

// The descriptor as a lock file: a regular file; anything else is closed and named.
std::optional<std::string> notALockFile(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return systemError(errno);
    if (!S_ISREG(st.st_mode))
        return std::string("not a regular file");
    return std::nullopt;
}

bool sameFile(int fd, const std::filesystem::path& name)
{
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::stat(name.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

Result<std::filesystem::path> FileLock::fileFor(const std::filesystem::path& lockFolder,
                                                const std::filesystem::path& folder,
                                                std::string_view name)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return Error{folder.string() + ": cannot find the folder: " + systemError(errno)};
    return lockFolder / (std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + "-" +
                         digestHex(name) + ".lock");
}

Result<FileLock> FileLock::acquire(const std::filesystem::path& lockFile,
                                   const std::function<void(std::string_view)>& waiting)
{
    bool told = false;
    for (;;) {
        OpenedLockFile opened = openForLocking(lockFile);
        const int fd = opened.fd;
        if (fd < 0)
            return Error{lockFile.string() + ": cannot open the lock file: " + systemError(-fd)};
        if (auto wrong = notALockFile(fd)) {
            ::close(fd);
            return Error{lockFile.string() + ": cannot lock: " + *wrong};
        }
        int locked = ::flock(fd, LOCK_EX | LOCK_NB);
        if (locked != 0 && errno == EWOULDBLOCK) {
            if (!told && waiting)
                waiting(lockFile.string() + ": waiting for another run that holds this lock");
            told = true;
            while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
        }
        if (locked != 0) {
            const int error = errno;
            ::close(fd);
            return Error{lockFile.string() + ": cannot lock: " + systemError(error)};
        }
        // The holder before removes the file as it lets go: a lock taken on that file is a lock
        // on nothing, and the next try opens the file that now stands there.
        if (sameFile(fd, lockFile))
            return FileLock(lockFile, fd, std::move(opened.removal));
        ::close(fd);
    }
}

FileLock::FileLock(std::filesystem::path path, int fd, std::optional<RemovedOnSignal> removal)
    : m_path(std::move(path)),
      m_fd(fd),
      m_removal(std::move(removal))
{
    if (!m_removal) {
        m_removal.emplace(m_path);
        m_removal->made();
    }
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_path(std::move(other.m_path)),
      m_fd(std::exchange(other.m_fd, -1)),
      m_removal(std::move(other.m_removal))
{
    other.m_removal.reset();
}

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_removal.reset();
}

} // namespace platform
