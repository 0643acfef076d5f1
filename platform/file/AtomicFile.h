#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A file written without a name (or, where the file system cannot, under a
// temporary name) in the target's folder and renamed into place by commit(), so
// readers never see a half-written file, a failure leaves the old file untouched
// and a process that dies before commit() leaves nothing behind. Without commit()
// the destructor removes the temporary file; it never throws.
class AtomicFile {
public:
    static Result<std::unique_ptr<AtomicFile>> create(const std::filesystem::path& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends bytes; the first failure is kept and reported by commit().
    void write(std::string_view bytes);
    // Flushes, syncs and renames onto the target. Can fail; then nothing changed.
    Status commit();

    // Empty while the file has no name, which is until commit().
    const std::filesystem::path& temporaryPath() const { return m_temporary; }
    const std::filesystem::path& target() const { return m_target; }

private:
    AtomicFile(std::filesystem::path target, std::filesystem::path temporary, int fd);
    void flushBuffer();
    void writeThrough(std::string_view bytes);
    Status linkAnonymous();

    static constexpr std::size_t kPufferGroesse = 64 * 1024;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    std::string m_buffer;
    std::string m_firstError;
    bool m_committed = false;
};

// Writes the whole content atomically: the target holds either the old or the new bytes.
Status writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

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
