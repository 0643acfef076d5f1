#pragma once

#include <algorithm>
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
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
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

// A BMP of width x height pixels coded in 8-bit runs (RLE8): its first `codedRows` rows in two
// colours, the rest left out by the end-of-bitmap code (transparent). A file of a few hundred
// bytes that decodes to as many pixels as it claims.
inline std::string sparseRunLengthBmp(int width, int height, int codedRows)
{
    std::string runs;
    for (int row = 0; row < codedRows; ++row) {
        for (int x = 0; x < width; x += 255) {
            runs += static_cast<char>(std::min(255, width - x));
            runs += static_cast<char>(1 + row * 2 / codedRows);
        }
        runs += std::string("\0\0", 2); // end of line
    }
    runs += std::string("\0\1", 2); // end of bitmap
    const std::string palette =
        bmp::le32Bytes(0xFFFFFF) + bmp::le32Bytes(0xC00000) + bmp::le32Bytes(0x0000A0);
    const std::uint32_t pixelStart = 14 + 40 + static_cast<std::uint32_t>(palette.size());
    return "BM" + bmp::le32Bytes(pixelStart + static_cast<std::uint32_t>(runs.size())) +
           bmp::le32Bytes(0) + bmp::le32Bytes(pixelStart) + bmp::le32Bytes(40) +
           bmp::le32Bytes(static_cast<std::uint32_t>(width)) +
           bmp::le32Bytes(static_cast<std::uint32_t>(height)) + std::string("\1\0\x08\0", 4) +
           bmp::le32Bytes(1) + bmp::le32Bytes(static_cast<std::uint32_t>(runs.size())) +
           bmp::le32Bytes(2835) + bmp::le32Bytes(2835) + bmp::le32Bytes(3) + bmp::le32Bytes(0) +
           palette + runs;
}

} // namespace testsupport
