#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::dataset::testing {

// Builds binary packets byte by byte, little-endian, as the format note lays
// them out, so tests decode files they did not write with our own writer.
class PacketBytes {
public:
    PacketBytes& u8(std::uint8_t v) { return raw(&v, 1); }
    PacketBytes& u16(std::uint16_t v) { return raw(&v, 2); }
    PacketBytes& u32(std::uint32_t v) { return raw(&v, 4); }
    PacketBytes& i32(std::int32_t v) { return raw(&v, 4); }
    PacketBytes& f64(double v) { return raw(&v, 8); }
    PacketBytes& bytes(std::string_view b)
    {
        m_out.append(b);
        return *this;
    }
    // A length byte and the text: names of fields and properties.
    PacketBytes& name(std::string_view text)
    {
        return u8(static_cast<std::uint8_t>(text.size())).bytes(text);
    }

    // Header with properties 3 and the data offset patched by patchDataOffset().
    PacketBytes& header(std::uint16_t fields, std::uint32_t rows)
    {
        return u32(0xBDE01996).u16(1).u16(0).u32(24).u16(fields).u32(rows).u32(3).u16(0);
    }
    // Sets the header's data offset to the current size: the rows start here.
    PacketBytes& patchDataOffset()
    {
        const auto offset = static_cast<std::uint16_t>(m_out.size());
        std::memcpy(m_out.data() + 22, &offset, 2);
        return *this;
    }
    PacketBytes& widthProperty(std::uint16_t width)
    {
        return name("WIDTH").u32(0x00020002).u16(width);
    }
    PacketBytes& subtypeProperty(std::string_view subtype)
    {
        return name("SUBTYPE")
            .u32(0x00490002)
            .u16(static_cast<std::uint16_t>(subtype.size() + 1))
            .bytes(subtype)
            .u8(0);
    }

    const std::string& str() const { return m_out; }

private:
    PacketBytes& raw(const void* p, std::size_t n)
    {
        m_out.append(static_cast<const char*>(p), n);
        return *this;
    }
    std::string m_out;
};

} // namespace platform::dataset::testing
