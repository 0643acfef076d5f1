#include "platform/file/AtomicFile.h"

#include "platform/file/RegularFile.h"
#include "platform/file/RemovedOnSignal.h"

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

// As the kernel follows at most 40 links in one path.
constexpr int kMaxLinksFollowed = 40;

std::string viaLink(const std::filesystem::path& target, const std::filesystem::path& written)
{
    if (written == target)
        return target.string();
    return target.string() + " (a link to " + written.string() + ")";
}

mode_t creationMode(NewFileAccess access)
{
    switch (access) {
    case NewFileAccess::Shared:
        return 0666;
    case NewFileAccess::Private:
        return 0600;
    }
    return 0600;
}

std::filesystem::path folderOf(const std::filesystem::path& file)
{
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The status of `file` where it is a regular file of this user's (never what a link leads to).
std::optional<struct stat> ownRegularFile(const std::filesystem::path& file)
{
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return std::nullopt;
    return st;
}

// The access list a file carries beyond its mode (the POSIX ACL), as the kernel stores it.
constexpr char kAccessList[] = "system.posix_acl_access";

// The access list of `file` (never what a link leads to): empty where it has none or its file
// system keeps none; nothing where it cannot be read.
std::optional<std::string> accessListOf(const std::filesystem::path& file)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = ::lgetxattr(file.c_str(), kAccessList, nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP ? std::optional<std::string>("")
                                                        : std::nullopt;
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t read = ::lgetxattr(file.c_str(), kAccessList, list.data(), list.size());
        if (read >= 0) {
            list.resize(static_cast<std::size_t>(read));
            return list;
        }
        if (errno != ERANGE)
            return std::nullopt;
        // The list grew between the two calls: ask again.
    }
    return std::nullopt;
}

// The extended attributes of `file` in the user namespace ("user.*": tags, notes, where a file
// came from), names and values (never what a link leads to); nothing where they cannot be read.
std::optional<std::vector<std::pair<std::string, std::string>>>
userAttributesOf(const std::filesystem::path& file)
{
    std::vector<std::pair<std::string, std::string>> attributes;
    const ssize_t size = ::llistxattr(file.c_str(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP ? std::optional(attributes) : std::nullopt;
    std::string names(static_cast<std::size_t>(size), '\0');
    const ssize_t listed = ::llistxattr(file.c_str(), names.data(), names.size());
    if (listed < 0)
        return std::nullopt;
    names.resize(static_cast<std::size_t>(listed));
    for (std::size_t at = 0; at < names.size();) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        if (!name.starts_with("user."))
            continue;
        const ssize_t length = ::lgetxattr(file.c_str(), name.c_str(), nullptr, 0);
        if (length < 0)
            return std::nullopt;
        std::string value(static_cast<std::size_t>(length), '\0');
        const ssize_t read = ::lgetxattr(file.c_str(), name.c_str(), value.data(), value.size());
        if (read < 0)
            return std::nullopt;
        value.resize(static_cast<std::size_t>(read));
        attributes.emplace_back(name, std::move(value));
    }
    return attributes;
}

// Gives the new file open as `fd` the user attributes of `file`.
Status keepUserAttributes(const std::filesystem::path& file, int fd)
{
    const auto cannotKeep = [&file](int error) {
        return Error{file.string() + ": cannot keep the file's extended attributes: " +
                     systemError(error)};
    };
    const auto attributes = userAttributesOf(file);
    if (!attributes)
        return cannotKeep(errno);
    for (const auto& [name, value] : *attributes) {
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
            return cannotKeep(errno);
    }
    return Status::success();
}

} // namespace

Status keepAccessOfOwnFile(const std::filesystem::path& file, int fd)
{
    const std::optional<struct stat> own = ownRegularFile(file);
    if (!own)
        return Status::success();
    if (own->st_gid != ::getegid())
        (void)::fchown(fd, static_cast<uid_t>(-1), own->st_gid);
    // The mode first: the access list given after it sets the group's bits to its mask.
    ::fchmod(fd, own->st_mode & 07777);
    if (Status kept = keepUserAttributes(file, fd); !kept)
        return kept;
    const std::optional<std::string> list = accessListOf(file);
    const auto cannotKeep = [&file](int error) {
        return Error{file.string() + ": cannot keep the file's access list: " + systemError(error)};
    };
    if (!list)
        return cannotKeep(errno);
    // One the new file took from its folder's default goes: the file keeps what it had.
    if (list->empty()) {
        if (::fremovexattr(fd, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP)
            return cannotKeep(errno);
        return Status::success();
    }
    if (::fsetxattr(fd, kAccessList, list->data(), list->size(), 0) != 0)
        return cannotKeep(errno);
    return Status::success();
}

Status keepAccessOfOwnFile(const std::filesystem::path& file,
                           const std::filesystem::path& replacement)
{
    const int fd = ::open(replacement.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return systemFileError(FileFailure::Kind::Write, replacement.string(), "cannot open",
                               errno);
    const Status kept = keepAccessOfOwnFile(file, fd);
    ::close(fd);
    return kept;
}

namespace {

// The name a rename failed to replace, said to be a link where one stands there: in a shared
// folder with the sticky bit another user's link cannot be replaced, and is never followed.
std::string replacedName(const std::filesystem::path& target, const std::filesystem::path& written)
{
    struct stat st {};
    if (::lstat(written.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return viaLink(target, written) + " (a symbolic link, which is not followed)";
    return viaLink(target, written);
}

std::string ofAnotherUser(const char* what, const struct stat& st)
{
    return std::string(what) + " of another user (user id " + std::to_string(st.st_uid) + ")";
}

// The next name a link leads to.
Result<std::filesystem::path> linkTarget(const std::filesystem::path& target,
                                         const std::filesystem::path& link)
{
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(link, error);
    if (error)
        return Error{viaLink(target, link) + ": cannot read the link: " + error.message()};
    return next.is_absolute() ? next : link.parent_path() / next;
}

// A hidden name beside `written` that is likely free: ".<name>.tmp-<number>".
std::string temporaryName(const std::filesystem::path& written)
{
    static std::atomic<unsigned> counter{0};
    const unsigned serial = counter.fetch_add(1) * 2654435761u ^
                            static_cast<unsigned>(::getpid()) ^
                            static_cast<unsigned>(std::random_device{}());
    return (folderOf(written) /
            ("." + written.filename().string() + ".tmp-" + std::to_string(serial % 1000000u)))
        .string();
}

// A fresh hidden name beside `written`, created with `mode` so that the umask applies, and
// removed should a signal end the program while `removal` holds it.
int createTemporary(const std::filesystem::path& written, mode_t mode, std::string& name,
                    std::optional<RemovedOnSignal>& removal)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(written);
        removal.emplace(name);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            removal->made();
            return fd;
        }
        const int error = errno;
        removal.reset();
        if (error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

Result<std::filesystem::path> fileWrittenFor(const std::filesystem::path& target,
                                             LinkAtName links)
{
    std::filesystem::path at = target;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return at;
            return systemFileError(FileFailure::Kind::Write, viaLink(target, at), "cannot write",
                                   errno);
        }
        if (S_ISREG(st.st_mode)) {
            // Behind the user's own links lies a file of the user's, or none: no link leads a
            // write into a file the user did not choose, nor one that could be changed back.
            if (at != target && st.st_uid != ::geteuid())
                return Error{viaLink(target, at) + ": refused: " + ofAnotherUser("a file", st) +
                             " behind a link, which is not written through it"};
            return at;
        }
        if (!S_ISLNK(st.st_mode))
            return Error{viaLink(target, at) + ": refused: not a regular file"};
        if (links == LinkAtName::Replace)
            return at;
        if (st.st_uid != ::geteuid())
            return Error{viaLink(target, at) + ": refused: " +
                         ofAnotherUser("a symbolic link", st) + ", which is not followed"};
        Result<std::filesystem::path> next = linkTarget(target, at);
        if (!next)
            return Error{next.error()};
        at = std::move(*next);
    }
    return Error{target.string() + ": refused: its links lead round in a circle"};
}

namespace {

// Whether a link of this owner may lead a read or the way to a folder: this user's and root's.
bool trustedLinkOwner(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

} // namespace

Status noLinkOfAnotherUserAt(const std::filesystem::path& file)
{
    std::filesystem::path at = file;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return Status::success();
        if (!trustedLinkOwner(st.st_uid))
            return Error{viaLink(file, at) + ": refused: " + ofAnotherUser("a symbolic link", st) +
                         ", which is not followed"};
        Result<std::filesystem::path> next = linkTarget(file, at);
        if (!next)
            return Error{next.error()};
        at = std::move(*next);
    }
    return Error{file.string() + ": refused: its links lead round in a circle"};
}

Status noLinkOfAnotherUserOnTheWayTo(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return Error{path.string() + ": " + error.message()};
    // The parts still to walk, the next one last; a link's parts take its place, as the kernel
    // reads them.
    std::vector<std::filesystem::path> rest;
    const auto take = [&rest](const std::filesystem::path& parts) {
        const std::filesystem::path relative = parts.relative_path();
        const std::vector<std::filesystem::path> list(relative.begin(), relative.end());
        rest.insert(rest.end(), list.rbegin(), list.rend());
    };
    take(absolute);
    // The path itself, to tell its own link from one on the way.
    std::filesystem::path whole = absolute.lexically_normal();
    if (!whole.has_filename() && whole != whole.root_path())
        whole = whole.parent_path();
    std::filesystem::path reached = absolute.root_path();
    for (int followed = 0; !rest.empty();) {
        const std::filesystem::path part = rest.back();
        rest.pop_back();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            reached = reached.parent_path();
            continue;
        }
        const std::filesystem::path next = reached / part;
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0)
            return Status::success(); // made below by the run, or named by the attempt to
        if (!S_ISLNK(st.st_mode)) {
            reached = next;
            continue;
        }
        const std::string what = next == whole ? std::string("a symbolic link")
                                               : next.string() + " on the way to it is a link";
        if (!trustedLinkOwner(st.st_uid))
            return Error{path.string() + ": refused: " + ofAnotherUser(what.c_str(), st) +
                         ", which is not followed"};
        if (++followed > kMaxLinksFollowed)
            return Error{path.string() + ": refused: its links lead round in a circle"};
        const std::filesystem::path target = std::filesystem::read_symlink(next, error);
        if (error)
            return Error{path.string() + ": cannot read the link " + next.string() + ": " +
                         error.message()};
        if (target.is_absolute())
            reached = target.root_path();
        take(target);
    }
    return Status::success();
}

AtomicFile::AtomicFile(std::filesystem::path target, std::filesystem::path written,
                       std::filesystem::path temporary, int fd)
    : m_target(std::move(target)),
      m_written(std::move(written)),
      m_temporary(std::move(temporary)),
      m_fd(fd)
{
}

Result<std::unique_ptr<AtomicFile>> AtomicFile::create(const std::filesystem::path& target,
                                                       NewFileAccess access, LinkAtName links)
{
    Result<std::filesystem::path> written = fileWrittenFor(target, links);
    if (!written)
        return written.failure();
    const std::filesystem::path folder = folderOf(*written);
    // A file without a name, linked in only by commit(): a run that is killed or aborts
    // before leaves nothing behind. File systems without it get a named temporary file.
    const mode_t mode = creationMode(access);
    const int anonymous = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (anonymous >= 0) {
        auto file = std::unique_ptr<AtomicFile>(new AtomicFile(target, *written, {}, anonymous));
        if (Status kept = keepAccessOfOwnFile(*written, anonymous); !kept)
            return Error{kept.error()};
        return file;
    }
    std::string temporary;
    std::optional<RemovedOnSignal> removal;
    const int fd = createTemporary(*written, mode, temporary, removal);
    if (fd < 0)
        return systemFileError(FileFailure::Kind::Write, viaLink(target, *written),
                               "cannot create a temporary file", errno);
    auto file = std::unique_ptr<AtomicFile>(new AtomicFile(target, *written, temporary, fd));
    file->m_removal.emplace(std::move(*removal));
    if (Status kept = keepAccessOfOwnFile(*written, fd); !kept)
        return Error{kept.error()};
    return file;
}

AtomicFile::~AtomicFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
    }
    m_removal.reset();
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
    while (!m_firstError && !bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            m_firstError =
                systemFileError(FileFailure::Kind::Write, m_target.string(), "cannot write", errno);
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

Status AtomicFile::commit()
{
    assert(!m_committed && "commit() once only");
    flushBuffer();
    if (m_firstError)
        return *m_firstError;
    if (::fsync(m_fd) != 0)
        return systemFileError(FileFailure::Kind::Write, m_target.string(), "cannot write", errno);
    if (m_temporary.empty()) {
        if (Status s = linkAnonymous(); !s)
            return s;
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return systemFileError(FileFailure::Kind::Write, m_target.string(), "cannot write", errno);
    if (::rename(m_temporary.c_str(), m_written.c_str()) != 0)
        return systemFileError(FileFailure::Kind::Write, replacedName(m_target, m_written),
                               "cannot replace the file", errno);
    m_committed = true;
    m_removal.reset();
    return Status::success();
}

// Gives the anonymous file a temporary name beside the target, for the rename.
Status AtomicFile::linkAnonymous()
{
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(m_written);
        m_removal.emplace(name);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_removal->made();
            m_temporary = std::move(name);
            return Status::success();
        }
        const int error = errno;
        m_removal.reset();
        if (error != EEXIST)
            return systemFileError(FileFailure::Kind::Write, m_target.string(),
                                   "cannot create the file", error);
    }
    return systemFileError(FileFailure::Kind::Write, m_target.string(), "cannot create the file",
                           EEXIST);
}

Status writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           NewFileAccess access, LinkAtName links)
{
    auto file = AtomicFile::create(target, access, links);
    if (!file)
        return file.failure();
    (*file)->write(bytes);
    return (*file)->commit();
}

namespace {

// Writes all bytes to the descriptor and makes them permanent; the error names `target`.
Status writeAllAndSync(int fd, std::string_view bytes, const std::filesystem::path& target)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return systemFileError(FileFailure::Kind::Write, target.string(), "cannot write",
                                   errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd) != 0)
        return systemFileError(FileFailure::Kind::Write, target.string(), "cannot write", errno);
    return Status::success();
}

// A file descriptor closed on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Result<bool> writeNewFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    std::filesystem::perms permissions)
{
    const std::filesystem::path folder = folderOf(target);
    const auto mode = static_cast<mode_t>(permissions & std::filesystem::perms::mask);
    // A file without a name, given its one name by linkat(), which never replaces an entry.
    Descriptor anonymous{::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)};
    if (anonymous.fd >= 0) {
        if (Status s = writeAllAndSync(anonymous.fd, bytes, target); !s)
            return s.failure();
        ::fchmod(anonymous.fd, mode);
        const std::string self = "/proc/self/fd/" + std::to_string(anonymous.fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        return systemFileError(FileFailure::Kind::Write, target.string(), "cannot create the file",
                               errno);
    }
    // File systems without nameless files: a hidden temporary name, linked to the target.
    std::string temporary;
    std::optional<RemovedOnSignal> onSignal;
    Descriptor named{createTemporary(target, 0600, temporary, onSignal)};
    if (named.fd < 0)
        return systemFileError(FileFailure::Kind::Write, target.string(),
                               "cannot create a temporary file", errno);
    struct Removal {
        const std::string& name;
        ~Removal() { ::unlink(name.c_str()); }
    } removal{temporary};
    if (Status s = writeAllAndSync(named.fd, bytes, target); !s)
        return s.failure();
    ::fchmod(named.fd, mode);
    if (::link(temporary.c_str(), target.c_str()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    return systemFileError(FileFailure::Kind::Write, target.string(), "cannot create the file",
                           errno);
}

Status moveOnto(const std::filesystem::path& from, const std::filesystem::path& target)
{
    Result<std::filesystem::path> written = fileWrittenFor(target, LinkAtName::Replace);
    if (!written)
        return written.failure();
    if (Status kept = keepAccessOfOwnFile(*written, from); !kept)
        return kept;
    if (::rename(from.c_str(), written->c_str()) != 0)
        return systemFileError(FileFailure::Kind::Write, replacedName(target, *written),
                               "cannot write", errno);
    return Status::success();
}

Result<std::string> readWholeFile(const std::filesystem::path& source,
                                        std::uintmax_t maxBytes)
{
    Result<RegularFile> file = RegularFile::open(source, maxBytes);
    if (!file)
        return file.failure();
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
            return systemFileError(FileFailure::Kind::Read, source.string(), "cannot read", errno);
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    content.resize(done);
    return content;
}

} // namespace platform
