#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::emf::testing {

// Builds a metafile record by record, byte by byte, as a writer would lay them out.
class EmfBuilder {
public:
    // The header: a picture frame of widthMm x heightMm on a reference device of 10 pixels
    // per millimetre, so frame device units are tenths of a millimetre.
    EmfBuilder(int widthMm, int heightMm)
    {
        std::string h;
        i32s(h, {0, 0, widthMm * 10 - 1, heightMm * 10 - 1});  // bounds
        i32s(h, {0, 0, widthMm * 100, heightMm * 100});        // frame, 1/100 mm
        u32s(h, {0x464D4520, 0x10000, 0, 0});                  // signature, version, bytes, records
        u32s(h, {0, 0, 0, 0});                                 // handles+reserved, description, palette
        i32s(h, {widthMm * 10, heightMm * 10, widthMm, heightMm}); // device pixels, millimetres
        record(1, h);
    }

    EmfBuilder& record(std::uint32_t type, const std::string& payload)
    {
        std::string body = payload;
        while (body.size() % 4 != 0)
            body.push_back('\0');
        u32s(m_bytes, {type, static_cast<std::uint32_t>(8 + body.size())});
        m_bytes += body;
        return *this;
    }
    EmfBuilder& ints(std::uint32_t type, std::initializer_list<std::int32_t> values)
    {
        std::string payload;
        i32s(payload, values);
        return record(type, payload);
    }
    std::string finish()
    {
        ints(14, {0, 16, 20});
        return m_bytes;
    }

    static void i32s(std::string& out, std::initializer_list<std::int32_t> values)
    {
        for (std::int32_t v : values)
            u32s(out, {static_cast<std::uint32_t>(v)});
    }
    static void u32s(std::string& out, std::initializer_list<std::uint32_t> values)
    {
        for (std::uint32_t v : values)
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    static void i16s(std::string& out, std::initializer_list<std::int16_t> values)
    {
        for (std::int16_t v : values) {
            out.push_back(static_cast<char>(v & 0xFF));
            out.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
    }
    static void floats(std::string& out, std::initializer_list<float> values)
    {
        for (float v : values) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            u32s(out, {bits});
        }
    }
    static void utf16(std::string& out, std::u16string_view text)
    {
        for (char16_t c : text) {
            out.push_back(static_cast<char>(c & 0xFF));
            out.push_back(static_cast<char>(c >> 8));
        }
    }

private:
    std::string m_bytes;
};

} // namespace platform::emf::testing
