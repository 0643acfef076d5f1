#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A file written under a temporary name in the target's folder and renamed into
// place by commit(), so readers never see a half-written file and a failure
// leaves the old file untouched. Without commit() the destructor removes the
// temporary file; it never throws.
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

    const std::filesystem::path& temporaryPath() const { return m_temporary; }
    const std::filesystem::path& target() const { return m_target; }

private:
    AtomicFile(std::filesystem::path target, std::filesystem::path temporary, int fd);
    void flushBuffer();
    void writeThrough(std::string_view bytes);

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

// Reads a whole file into memory.
Result<std::string> readWholeFile(const std::filesystem::path& source);

} // namespace platform
