#include "platform/file/MappedFile.h"

#include "platform/file/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

Result<MappedFile> MappedFile::map(const std::filesystem::path& source, std::uintmax_t maxBytes)
{
    Result<RegularFile> file = RegularFile::open(source, maxBytes);
    if (!file)
        return Error{file.error()};
    MappedFile mapped;
    if (file->size() == 0)
        return mapped; // nothing to map: an empty view
    void* data = ::mmap(nullptr, static_cast<std::size_t>(file->size()), PROT_READ, MAP_PRIVATE,
                        file->descriptor(), 0);
    if (data == MAP_FAILED)
        return Error{source.string() + ": cannot read: " + systemError(errno)};
    // The reader goes through every byte: the file is read ahead into the system's cache,
    // and pages are mapped as the reader comes to them, not all at once.
    ::madvise(data, static_cast<std::size_t>(file->size()), MADV_WILLNEED);
    mapped.m_data = static_cast<const char*>(data);
    mapped.m_size = static_cast<std::size_t>(file->size());
    return mapped;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0))
{
}

void MappedFile::release(std::size_t begin, std::size_t end) const
{
    static const std::size_t pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::size_t last = std::min(end, m_size) / pageSize * pageSize;
    if (m_data != nullptr && last > first)
        ::madvise(const_cast<char*>(m_data) + first, last - first, MADV_DONTNEED);
}

MappedFile::~MappedFile()
{
    if (m_data != nullptr)
        ::munmap(const_cast<char*>(m_data), m_size);
}

} // namespace platform
