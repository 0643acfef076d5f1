#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// BMP files built for tests and benchmarks: the forms of a picture the readers must take. Header
// only, so that a benchmark program, which links no test library, uses the same files.
namespace testsupport {

namespace bmp {

inline std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline std::string le32Bytes(std::uint32_t value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8),
            static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
}

} // namespace bmp

// The same uncompressed BMP (with an information header) stored top-down, as many programs
// write one: its height negated and its rows in reverse order.
inline std::string topDownBmp(std::string_view bottomUp)
{
    const std::uint32_t pixelStart = bmp::le32(bottomUp, 10);
    const auto width = static_cast<std::int32_t>(bmp::le32(bottomUp, 18));
    const auto height = static_cast<std::int32_t>(bmp::le32(bottomUp, 22));
    const std::uint32_t bitsPerPixel = static_cast<unsigned char>(bottomUp[28]);
    const std::size_t rowBytes = (bitsPerPixel * static_cast<std::uint32_t>(width) + 31) / 32 * 4;
    std::string topDown(bottomUp.substr(0, pixelStart));
    topDown.replace(22, 4, bmp::le32Bytes(static_cast<std::uint32_t>(-height)));
    for (std::int32_t row = height; row-- > 0;)
        topDown.append(bottomUp.substr(pixelStart + row * rowBytes, rowBytes));
    return topDown;
}

} // namespace testsupport
