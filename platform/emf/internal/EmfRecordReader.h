#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform::emf {

// Little-endian reads inside one record's bytes. Offsets count from the record's start, as
// the offsets stored in the records do. A read outside the record returns 0 and marks the
// reader failed, so a handler reads all its fields first and then asks ok() once.
class EmfRecordReader {
public:
    explicit EmfRecordReader(std::string_view record) : m_record(record) {}

    std::size_t size() const { return m_record.size(); }
    bool ok() const { return !m_failed; }

    std::uint32_t u32(std::size_t offset) { return read<std::uint32_t>(offset); }
    std::int32_t i32(std::size_t offset) { return read<std::int32_t>(offset); }
    std::uint16_t u16(std::size_t offset) { return read<std::uint16_t>(offset); }
    std::int16_t i16(std::size_t offset) { return read<std::int16_t>(offset); }
    std::uint8_t u8(std::size_t offset) { return read<std::uint8_t>(offset); }
    float f32(std::size_t offset) { return read<float>(offset); }

    // count bytes from offset; empty and failed when they do not lie inside the record.
    std::string_view bytes(std::size_t offset, std::size_t count)
    {
        if (!fits(offset, count)) {
            m_failed = true;
            return {};
        }
        return m_record.substr(offset, count);
    }

    // True when count items of itemSize bytes from offset lie inside the record; guards
    // counts read from the record before anything is allocated for them.
    bool fitsArray(std::size_t offset, std::size_t count, std::size_t itemSize) const
    {
        return itemSize != 0 && count <= m_record.size() / itemSize &&
               fits(offset, count * itemSize);
    }

private:
    bool fits(std::size_t offset, std::size_t count) const
    {
        return offset <= m_record.size() && count <= m_record.size() - offset;
    }

    template <class T> T read(std::size_t offset)
    {
        if (!fits(offset, sizeof(T))) {
            m_failed = true;
            return T{};
        }
        // The files are little-endian, as is every machine this runs on.
        T value;
        std::memcpy(&value, m_record.data() + offset, sizeof(T));
        return value;
    }

    std::string_view m_record;
    bool m_failed = false;
};

} // namespace platform::emf
