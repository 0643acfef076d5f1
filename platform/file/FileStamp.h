#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// What tells one state of a file from another without reading it: the file's identity (device
// and inode), its size and its modification and status change times, in nanoseconds. A file
// written since, in place or by a rename over it, has another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names (a link is followed); none when there is no such file or
// its attributes cannot be read.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

} // namespace platform
