#include "platform/file/FileSnapshot.h"

#include "platform/file/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include <fcntl.h>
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
        void* data =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return data == MAP_FAILED ? nullptr : static_cast<char*>(data);
    }
    mapped = roundUp(size, kUnit);
    void* raw =
        ::mmap(nullptr, mapped + kUnit, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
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
void stateOf(const struct stat& st, std::uint64_t& size, std::int64_t (&times)[5])
{
    size = static_cast<std::uint64_t>(st.st_size);
    times[0] = static_cast<std::int64_t>(st.st_ino);
    times[1] = st.st_mtim.tv_sec;
    times[2] = st.st_mtim.tv_nsec;
    times[3] = st.st_ctim.tv_sec;
    times[4] = st.st_ctim.tv_nsec;
}

std::string changedError(const std::filesystem::path& source)
{
    return source.string() +
           ": cannot read: the file changed while it was read (is it still being copied?); try "
           "again once it is complete";
}

} // namespace

Result<FileSnapshot> FileSnapshot::open(const std::filesystem::path& source,
                                        std::uintmax_t maxBytes)
{
    Result<RegularFile> file = RegularFile::open(source, maxBytes);
    if (!file)
        return file.failure();
    struct stat before {};
    if (::fstat(file->descriptor(), &before) != 0)
        return systemFileError(FileFailure::Kind::Read, source.string(), "cannot read", errno);
    FileSnapshot snapshot;
    snapshot.m_source = source;
    snapshot.m_fd = ::fcntl(file->descriptor(), F_DUPFD_CLOEXEC, 0);
    if (snapshot.m_fd < 0)
        return systemFileError(FileFailure::Kind::Read, source.string(), "cannot read", errno);
    stateOf(before, snapshot.m_stateSize, snapshot.m_stateTimes);
    const auto size = static_cast<std::size_t>(file->size());
    if (size != 0) {
        // Anonymous memory rather than a heap block, so that passed pages can be given back.
        snapshot.m_data = allocate(size, snapshot.m_mapped);
        if (snapshot.m_data == nullptr)
            return systemFileError(FileFailure::Kind::Read, source.string(), "cannot read", errno);
        snapshot.m_size = size;
    }
    return snapshot;
}

Result<FileSnapshot> FileSnapshot::read(const std::filesystem::path& source,
                                        std::uintmax_t maxBytes)
{
    Result<FileSnapshot> snapshot = open(source, maxBytes);
    if (!snapshot)
        return snapshot;
    errno = 0;
    if (!snapshot->load(0, snapshot->m_size))
        return errno != 0
                   ? systemFileError(FileFailure::Kind::Read, source.string(), "cannot read", errno)
                   : Error{changedError(source)};
    if (Status same = snapshot->verify(); !same)
        return Error{same.error()};
    return snapshot;
}

bool FileSnapshot::load(std::size_t begin, std::size_t end) const
{
    end = std::min(end, m_size);
    while (begin < end) {
        const ssize_t n = ::pread(m_fd, m_data + begin, end - begin, static_cast<off_t>(begin));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // unreadable, or shorter than when it was opened
        begin += static_cast<std::size_t>(n);
    }
    return true;
}

Status FileSnapshot::verify() const
{
    // A byte beyond the size it had when opened: it grew.
    char probe = 0;
    ssize_t beyond = 0;
    while ((beyond = ::pread(m_fd, &probe, 1, static_cast<off_t>(m_size))) < 0 && errno == EINTR) {
    }
    struct stat after {};
    std::uint64_t size = 0;
    std::int64_t times[5] = {};
    if (beyond == 0 && ::fstat(m_fd, &after) == 0) {
        stateOf(after, size, times);
        if (size == m_stateSize && std::equal(std::begin(times), std::end(times), m_stateTimes))
            return {};
    }
    return Error{changedError(m_source)};
}

FileSnapshot::FileSnapshot(FileSnapshot&& other) noexcept
    : m_source(std::move(other.m_source)),
      m_fd(std::exchange(other.m_fd, -1)),
      m_stateSize(other.m_stateSize),
      m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, 0))
{
    std::copy(std::begin(other.m_stateTimes), std::end(other.m_stateTimes), m_stateTimes);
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
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace platform
