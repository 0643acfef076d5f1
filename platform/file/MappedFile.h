#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

// A regular file mapped read-only into memory, for reading large files whole without copying
// them into a buffer first. The bytes are those of the file when it was mapped: files the
// program writes are replaced by a rename, which leaves a mapping of the old file intact.
class MappedFile {
public:
    // Refuses what readWholeFile refuses, with the same errors.
    static Result<MappedFile> map(const std::filesystem::path& source, std::uintmax_t maxBytes);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&&) = delete;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view bytes() const { return {m_data, m_size}; }
    // Lets the system take back the pages lying wholly inside bytes [begin, end) from this
    // process; reading them again maps them from the file anew. A reader releases what it
    // has passed, so a large file is never resident whole.
    void release(std::size_t begin, std::size_t end) const;

private:
    MappedFile() = default;
    const char* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace platform
