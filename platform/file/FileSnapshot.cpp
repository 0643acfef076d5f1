#include "platform/file/FileSnapshot.h"

#include "platform/file/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The unit memory is taken and given back in: a large page where the system offers them. A
// page fault per 4 KiB costs more than copying the bytes, and giving back part of a large page
// splits it, which costs more again.
constexpr std::size_t kUnit = 2u << 20;

std::size_t roundUp(std::size_t value, std::size_t unit)
{
    return (value + unit - 1) / unit * unit;
}

// Anonymous memory of at least `size` bytes; for a large file starting on a unit boundary, so
// that whole units are large pages. nullptr when there is none.
char* allocate(std::size_t size, std::size_t& mapped)
{
    if (size < 2 * kUnit) {
        // A small file is read and dropped at once; a large page would only cost its clearing.
        mapped = size;
        void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return data == MAP_FAILED ? nullptr : static_cast<char*>(data);
    }
    mapped = roundUp(size, kUnit);
    void* raw = ::mmap(nullptr, mapped + kUnit, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = roundUp(start, kUnit);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::size_t tail = start + mapped + kUnit - (aligned + mapped); tail > 0)
        ::munmap(reinterpret_cast<char*>(aligned + mapped), tail);
    ::madvise(reinterpret_cast<char*>(aligned), mapped, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

// What tells one state of a file from the next: a rewrite changes its size or its times.
bool sameState(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

} // namespace

Result<FileSnapshot> FileSnapshot::read(const std::filesystem::path& source,
                                        std::uintmax_t maxBytes)
{
    Result<RegularFile> file = RegularFile::open(source, maxBytes);
    if (!file)
        return Error{file.error()};
    const int fd = file->descriptor();
    struct stat before {};
    if (::fstat(fd, &before) != 0)
        return Error{source.string() + ": cannot read: " + systemError(errno)};
    FileSnapshot snapshot;
    const auto size = static_cast<std::size_t>(file->size());
    if (size != 0) {
        // Anonymous memory rather than a heap block, so that passed pages can be given back.
        snapshot.m_data = allocate(size, snapshot.m_mapped);
        if (snapshot.m_data == nullptr)
            return Error{source.string() + ": cannot read: " + systemError(errno)};
        snapshot.m_size = size;
    }
    std::size_t done = 0;
    bool changed = false;
    while (done < size) {
        const ssize_t n = ::read(fd, snapshot.m_data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Error{source.string() + ": cannot read: " + systemError(errno)};
        if (n == 0) {
            changed = true; // shorter than when it was opened
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // A byte beyond the size it had when opened: it grew.
    char probe = 0;
    ssize_t beyond = 0;
    while (!changed && (beyond = ::read(fd, &probe, 1)) < 0 && errno == EINTR) {
    }
    struct stat after {};
    if (changed || beyond > 0 || ::fstat(fd, &after) != 0 || !sameState(before, after))
        return Error{source.string() +
                     ": cannot read: the file changed while it was read (is it still being "
                     "copied?); try again once it is complete"};
    return snapshot;
}

FileSnapshot::FileSnapshot(FileSnapshot&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, 0))
{
}

void FileSnapshot::release(std::size_t begin, std::size_t end) const
{
    const std::size_t first = roundUp(begin, kUnit);
    const std::size_t last = std::min(end, m_size) / kUnit * kUnit;
    if (m_data != nullptr && last > first)
        ::madvise(m_data + first, last - first, MADV_DONTNEED);
}

FileSnapshot::~FileSnapshot()
{
    if (m_data != nullptr)
        ::munmap(m_data, m_mapped);
}

} // namespace platform
