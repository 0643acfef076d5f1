#pragma once

#include "platform/Result.h"
#include "platform/file/RemovedOnSignal.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Who may read a file that a write creates. A file of this user's that is replaced keeps its mode
// and access list (keepAccessOfOwnFile); one of another user's is replaced by a file of this
// user's with the mode a new one gets.
enum class NewFileAccess {
    Shared,  // what an ordinary open() gives (0666 less the umask)
    Private, // the owner alone (0600 less the umask), for files that can hold a credential
};

// What a write does with a symbolic link it finds at the name it writes.
enum class LinkAtName {
    // An output file (a document, a page, an export): the new file is renamed onto the name
    // itself, so a link found there is replaced, never written through. In a shared folder with
    // the sticky bit the kernel refuses to replace another user's link, and the write fails
    // naming it; the file the link leads to is never touched.
    Replace,
    // A file a user links on purpose (the settings file, a local table): written to the file
    // the link leads to, so the link stays a link and that file keeps its mode; but only where
    // every link on the way and the file it leads to belong to this user. A link of another
    // user (the owner of the folder it stands in too) and a file of another user behind a link
    // are refused, naming them and their owner.
    FollowOwn,
};

// The file a write to `target` changes: the target itself, or, with FollowOwn and where it is
// a symbolic link, the file the link leads to (through further links). A missing file is the
// file to create. Refused, naming the target and where its link leads: anything that is no
// regular file (a FIFO, a device, a folder), with FollowOwn a link of another user or a file of
// another user behind a link, and links that lead round in a circle.
Result<std::filesystem::path> fileWrittenFor(const std::filesystem::path& target,
                                             LinkAtName links = LinkAtName::Replace);

// Gives the new file open as `fd`, which is to replace `file`, what `file` grants where it is a
// regular file of this user's: its mode, its group (where the user may give it) and its access
// list (none where it has none), so that a replaced file gives no one access it did not and
// takes none away; and its extended attributes in the user namespace ("user.*"), which the
// user or a tool set on it. Nothing where `file` is missing, no regular file or another user's,
// as an output never keeps what another user chose for it. The error names `file` where its
// access list or attributes cannot be read or given.
Status keepAccessOfOwnFile(const std::filesystem::path& file, int fd);
// The same for the new file at `replacement`, a regular file of this user's.
Status keepAccessOfOwnFile(const std::filesystem::path& file,
                           const std::filesystem::path& replacement);

// Refuses a symbolic link at the name of `file` (through further links) that belongs to another
// user than this one and root, naming the link and its owner: a settings file is never read
// through another user's link. Root's links (an installation's) are followed.
Status noLinkOfAnotherUserAt(const std::filesystem::path& file);

// The same for every folder on the way to `path`: the folder a run writes its outputs into is
// never reached through another user's link, wherever it stands. A part that does not exist yet
// ends the check.
Status noLinkOfAnotherUserOnTheWayTo(const std::filesystem::path& path);

// A file written without a name (or, where the file system cannot, under a
// temporary name) in the folder of the file it replaces and renamed into place by
// commit(), so readers never see a half-written file, a failure leaves the old file
// untouched and a process that dies before commit() leaves nothing behind. Without
// commit() the destructor removes the temporary file; it never throws. A link at the
// target is replaced or followed as `links` says (see fileWrittenFor).
class AtomicFile {
public:
    static Result<std::unique_ptr<AtomicFile>> create(const std::filesystem::path& target,
                                                      NewFileAccess access = NewFileAccess::Shared,
                                                      LinkAtName links = LinkAtName::Replace);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends bytes; the first failure is kept and reported by commit().
    void write(std::string_view bytes);
    // Flushes, syncs and renames onto the target. Can fail; then nothing changed.
    Status commit();

    // Empty while the file has no name, which is until commit().
    const std::filesystem::path& temporaryPath() const { return m_temporary; }
    // The target as the caller named it.
    const std::filesystem::path& target() const { return m_target; }

private:
    AtomicFile(std::filesystem::path target, std::filesystem::path written,
               std::filesystem::path temporary, int fd);
    void flushBuffer();
    void writeThrough(std::string_view bytes);
    Status linkAnonymous();

    static constexpr std::size_t kPufferGroesse = 64 * 1024;

    std::filesystem::path m_target;
    std::filesystem::path m_written; // the name replaced: the target, or where its link leads
    std::filesystem::path m_temporary;
    int m_fd = -1;
    std::optional<RemovedOnSignal> m_removal; // of the temporary name, while it stands
    std::string m_buffer;
    std::optional<Error> m_firstError;
    bool m_committed = false;
};

// Writes the whole content atomically: the target holds either the old or the new bytes.
Status writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           NewFileAccess access = NewFileAccess::Shared,
                           LinkAtName links = LinkAtName::Replace);

// Writes the content as a new file named `target`, with `permissions` (the umask is not
// applied): under a temporary name first, linked in as `target` only while no entry of that
// name exists, so an existing file, link or folder is never replaced or written through, and
// readers never see a half-written file. False when the name is taken; an error names the
// target and why it could not be written.
Result<bool> writeNewFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    std::filesystem::perms permissions);

// Puts the complete file `from` in the place of `target` by a rename, as commit() does for an
// output file: a link at `target` is replaced, never followed, and what is no regular file is
// refused (see fileWrittenFor); a file of this user's there hands on what it grants
// (keepAccessOfOwnFile). `from` must lie in the folder of `target` or on its file system.
Status moveOnto(const std::filesystem::path& from, const std::filesystem::path& target);

// Size limits for the kinds of file the program reads whole. A file beyond its limit is
// damaged or not what its name says, and is refused before it fills the memory.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 4u << 20; // Taviro.ini
inline constexpr std::uintmax_t kMaxTableFileBytes = 512u << 20;  // .cds tables
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64u << 20; // logos, pictures
inline constexpr std::uintmax_t kMaxOtherFileBytes = 1024u << 20;

// Reads a whole regular file into memory. Anything else (a FIFO, a device such as
// /dev/zero, a folder) is refused without waiting on it, as is a file larger than
// `maxBytes`; the error names the file and the reason.
Result<std::string> readWholeFile(const std::filesystem::path& source,
                                        std::uintmax_t maxBytes = kMaxOtherFileBytes);

} // namespace platform
