#include "platform/file/MappedFile.h"

#include "platform/file/RegularFile.h"

#include <cerrno>
#include <utility>

#include <sys/mman.h>

namespace platform {

Result<MappedFile> MappedFile::map(const std::filesystem::path& source, std::uintmax_t maxBytes)
{
    Result<RegularFile> file = RegularFile::open(source, maxBytes);
    if (!file)
        return Error{file.error()};
    MappedFile mapped;
    if (file->size() == 0)
        return mapped; // nothing to map: an empty view
    // Populated at once: the reader goes through every byte, and one call that maps the
    // cached pages costs less than a fault per page.
    void* data = ::mmap(nullptr, static_cast<std::size_t>(file->size()), PROT_READ,
                        MAP_PRIVATE | MAP_POPULATE, file->descriptor(), 0);
    if (data == MAP_FAILED)
        return Error{source.string() + ": cannot read: " + systemError(errno)};
    mapped.m_data = static_cast<const char*>(data);
    mapped.m_size = static_cast<std::size_t>(file->size());
    return mapped;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0))
{
}

MappedFile::~MappedFile()
{
    if (m_data != nullptr)
        ::munmap(const_cast<char*>(m_data), m_size);
}

} // namespace platform
