#include "platform/picture/internal/RasterHeader.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace platform::internal {

namespace {

std::uint32_t le16(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

Error damaged(std::string_view name, const std::string& why)
{
    return Error{std::string(name) + ": not a readable picture: " + why};
}

// The header sizes of the BMP versions (core, OS/2 2 short and long, info, v2, v3, v4, v5).
constexpr std::uint32_t kBmpHeaderSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};

Status checkBmp(std::string_view bytes, std::string_view name)
{
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 4)
        return {};
    const std::uint32_t headerSize = le32(bytes, kFileHeader);
    if (std::ranges::find(kBmpHeaderSizes, headerSize) == std::end(kBmpHeaderSizes) ||
        kFileHeader + headerSize > bytes.size())
        return damaged(name, "BMP header size " + std::to_string(headerSize) + " is invalid");
    const bool core = headerSize == 12;
    const std::int64_t width = core ? le16(bytes, 18) : static_cast<std::int32_t>(le32(bytes, 18));
    const std::int64_t height =
        core ? le16(bytes, 20) : static_cast<std::int32_t>(le32(bytes, 22));
    if (!withinLimits(std::abs(width), std::abs(height)))
        return Error{tooLarge(name, width, height)};
    return {};
}

// Walks the GIF's blocks up to its trailer as the decoder reads them, bytes that start no block
// stepped over. A block cut short is refused here, and so is a frame of 0 pixels: the decoder
// fails an assertion on one (reporting "Not enough memory"). Data after the last whole block
// without a trailer passes.
Status checkGif(std::string_view bytes, std::string_view name)
{
    constexpr std::size_t kScreen = 6;
    constexpr std::size_t kFrameDescriptor = 10;
    if (bytes.size() < kScreen + 7)
        return damaged(name, "GIF header cut short");
    const std::uint32_t screenWidth = le16(bytes, kScreen);
    const std::uint32_t screenHeight = le16(bytes, kScreen + 2);
    if (screenWidth == 0 || screenHeight == 0)
        return damaged(name, "GIF screen of 0 pixels");
    const auto colourTable = [](std::uint32_t flags) {
        return (flags & 0x80) != 0 ? std::size_t{3} << ((flags & 7) + 1) : 0;
    };
    std::size_t at = kScreen + 7 + colourTable(static_cast<unsigned char>(bytes[kScreen + 4]));
    // Skips a chain of sub-blocks up to its terminator; false when the chain runs past the end.
    const auto skipSubBlocks = [&bytes, &at] {
        while (at < bytes.size() && bytes[at] != 0)
            at += 1 + static_cast<unsigned char>(bytes[at]);
        if (at >= bytes.size())
            return false;
        ++at;
        return true;
    };
    if (at > bytes.size())
        return damaged(name, "GIF colour table cut short");
    while (at < bytes.size()) {
        const std::size_t start = at;
        const auto block = static_cast<unsigned char>(bytes[at]);
        if (block == 0x3B)
            return {};
        if (block == 0x21) {
            at += 2;
            if (!skipSubBlocks())
                return damaged(name, "GIF extension at byte " + std::to_string(start) +
                                         " cut short");
        } else if (block == 0x2C) {
            if (at + kFrameDescriptor > bytes.size())
                return damaged(name, "GIF frame header at byte " + std::to_string(start) +
                                         " cut short");
            const std::uint32_t width = le16(bytes, at + 5);
            const std::uint32_t height = le16(bytes, at + 7);
            if (width == 0 || height == 0)
                return damaged(name, "GIF frame of " + std::to_string(width) + "x" +
                                         std::to_string(height) + " pixels");
            if (!withinLimits(width, height))
                return Error{tooLarge(name, width, height)};
            // The descriptor, the frame's own colour table and the LZW code size.
            at += kFrameDescriptor + colourTable(static_cast<unsigned char>(bytes[at + 9])) + 1;
            if (at > bytes.size() || !skipSubBlocks())
                return damaged(name, "GIF frame at byte " + std::to_string(start) +
                                         " cut short");
        } else {
            // The decoder steps over a byte that starts no block and reads on: so does the
            // check, or a frame behind a stray byte would reach the decoder unchecked.
            ++at;
        }
    }
    return {};
}

} // namespace

std::string tooLarge(std::string_view name, std::int64_t width, std::int64_t height)
{
    return std::string(name) + ": picture of " + std::to_string(width) + "x" +
           std::to_string(height) + " pixels is too large";
}

bool withinLimits(std::int64_t width, std::int64_t height)
{
    return width <= kMaxRasterSide && height <= kMaxRasterSide &&
           width * height <= kMaxRasterPixels;
}

Status checkRasterHeader(std::string_view bytes, std::string_view name)
{
    if (bytes.starts_with("BM"))
        return checkBmp(bytes, name);
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        return checkGif(bytes, name);
    return {};
}

} // namespace platform::internal
