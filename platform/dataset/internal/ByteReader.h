#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform::dataset::internal {

static_assert(std::endian::native == std::endian::little,
              "packets are little-endian and read by copying");

// Bounds-checked reading of little-endian values from a byte buffer. Every
// read either succeeds whole or returns false and leaves the position alone.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}
    // A reader of the same bytes standing at `position` (at most their size).
    ByteReader at(std::size_t position) const
    {
        ByteReader moved(m_bytes);
        moved.m_pos = position < m_bytes.size() ? position : m_bytes.size();
        return moved;
    }

    std::size_t position() const { return m_pos; }
    std::size_t remaining() const { return m_bytes.size() - m_pos; }

    bool bytes(std::size_t count, std::string_view& out)
    {
        if (count > remaining())
            return false;
        out = m_bytes.substr(m_pos, count);
        m_pos += count;
        return true;
    }

    template <class T> bool value(T& out)
    {
        if (sizeof(T) > remaining())
            return false;
        std::memcpy(&out, m_bytes.data() + m_pos, sizeof(T));
        m_pos += sizeof(T);
        return true;
    }

    // An unsigned length of 1, 2 or 4 bytes.
    bool length(unsigned width, std::uint32_t& out)
    {
        if (width == 1) {
            std::uint8_t v = 0;
            return value(v) && (out = v, true);
        }
        if (width == 2) {
            std::uint16_t v = 0;
            return value(v) && (out = v, true);
        }
        return width == 4 && value(out);
    }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

} // namespace platform::dataset::internal
