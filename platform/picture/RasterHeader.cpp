#include "platform/picture/internal/RasterHeader.h"

#include "platform/picture/internal/RasterData.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

std::int64_t le32Signed(std::string_view bytes, std::size_t at)
{
    return static_cast<std::int32_t>(le32(bytes, at));
}

// The header sizes of the BMP versions (core, OS/2 2 short and long, info, v2, v3, v4, v5).
constexpr std::uint32_t kBmpHeaderSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};

// The BMP compressions whose pixel rows stand uncompressed (RGB, bit fields, alpha bit fields).
constexpr std::uint32_t kBmpUncompressed[] = {0, 3, 6};

// The run-length compressions and the pixel depth each is for (RLE8, RLE4).
struct BmpRunLengths {
    std::uint32_t compression;
    std::uint32_t bitsPerPixel;
};
constexpr BmpRunLengths kBmpRunLengths[] = {{1, 8}, {2, 4}};

Status checkBmp(std::string_view bytes, std::string_view name)
{
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 4)
        return notReadable(name, "BMP header cut short");
    const std::uint32_t headerSize = le32(bytes, kFileHeader);
    if (std::ranges::find(kBmpHeaderSizes, headerSize) == std::end(kBmpHeaderSizes) ||
        kFileHeader + headerSize > bytes.size())
        return notReadable(name, "BMP header size " + std::to_string(headerSize) + " is invalid");
    // The core header holds unsigned 16-bit sizes, the others signed 32-bit ones: a negative
    // height stores the rows top-down, a negative width is no picture.
    const bool core = headerSize == 12;
    const std::int64_t width = core ? std::int64_t{le16(bytes, 18)} : le32Signed(bytes, 18);
    const std::int64_t height = core ? std::int64_t{le16(bytes, 20)} : le32Signed(bytes, 22);
    if (width < 0)
        return notReadable(name, "BMP width " + std::to_string(width) + " is invalid");
    if (!withinLimits(width, std::abs(height)))
        return Error{tooLarge(name, width, std::abs(height))};
    // The pixels the header announces must all be there: the decoder would leave the missing
    // rows as they happen to be.
    const std::uint32_t bitsPerPixel = le16(bytes, core ? 24 : 28);
    const std::uint32_t compression = core ? 0 : le32(bytes, 30);
    std::int64_t pixelBytes = 0;
    if (std::ranges::find(kBmpUncompressed, compression) != std::end(kBmpUncompressed)) {
        const std::int64_t rowBytes = (bitsPerPixel * width + 31) / 32 * 4;
        pixelBytes = rowBytes * std::abs(height);
    } else {
        pixelBytes = headerSize >= 40 ? le32(bytes, 34) : 0;
    }
    const std::int64_t pixelStart = le32(bytes, 10);
    const std::int64_t pixelEnd = pixelStart + pixelBytes;
    if (pixelEnd > static_cast<std::int64_t>(bytes.size()))
        return notReadable(name, "BMP pixel data cut short (" + std::to_string(bytes.size()) +
                                     " of " + std::to_string(pixelEnd) + " bytes)");
    if (const auto* runs =
            std::ranges::find(kBmpRunLengths, compression, &BmpRunLengths::compression);
        runs != std::end(kBmpRunLengths) && bitsPerPixel == runs->bitsPerPixel)
        return checkBmpRunLengths(bytes.substr(static_cast<std::size_t>(pixelStart)),
                                  static_cast<int>(runs->bitsPerPixel), name);
    return {};
}

std::uint32_t be32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Walks a PNG's chunks to its end chunk: a chunk that runs past the bytes, or bytes that end
// before IEND, are a picture cut short (the decoder draws the rows it did not get grey), and so
// is image data that inflates to fewer rows than the header announces.
Status checkPng(std::string_view bytes, std::string_view name)
{
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kChunkFrame = 12; // length, type and CRC
    constexpr std::size_t kHeaderData = 13;
    PngHeader header;
    std::vector<std::string_view> imageData;
    std::size_t at = kSignature;
    while (at + kChunkFrame <= bytes.size()) {
        const std::uint64_t length = be32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (at + kChunkFrame + length > bytes.size())
            break;
        const std::string_view data = bytes.substr(at + 8, static_cast<std::size_t>(length));
        if (type == "IHDR" && data.size() >= kHeaderData) {
            header.width = be32(data, 0);
            header.height = be32(data, 4);
            header.bitDepth = static_cast<std::uint8_t>(data[8]);
            header.colourType = static_cast<std::uint8_t>(data[9]);
            header.interlace = static_cast<std::uint8_t>(data[12]);
        }
        if (type == "IDAT")
            imageData.push_back(data);
        if (type == "IEND") {
            // A size beyond the limits is refused as such, before its data is inflated.
            if (!withinLimits(header.width, header.height))
                return Error{tooLarge(name, header.width, header.height)};
            return checkPngImageData(header, imageData, name);
        }
        at += kChunkFrame + static_cast<std::size_t>(length);
    }
    return notReadable(name, "PNG cut short at byte " + std::to_string(at) + " (no IEND chunk)");
}

// Walks a JPEG's segments and the entropy-coded data of its scans to the end-of-image marker;
// bytes that end before it are a picture cut short (the decoder fills the rest grey).
Status checkJpeg(std::string_view bytes, std::string_view name)
{
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    constexpr unsigned char kEoi = 0xD9;
    constexpr unsigned char kSos = 0xDA;
    std::size_t at = 2; // after the start-of-image marker
    while (at + 1 < bytes.size()) {
        if (byte(at) != 0xFF)
            return notReadable(name, "JPEG marker expected at byte " + std::to_string(at));
        const unsigned char marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == kEoi)
            return checkJpegImageData(bytes, name);
        const bool withoutLength = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (withoutLength) {
            at += 2;
            continue;
        }
        if (at + 4 > bytes.size())
            break;
        at += 2 + (static_cast<std::size_t>(byte(at + 2)) << 8 | byte(at + 3));
        if (marker != kSos)
            continue;
        // Entropy-coded data runs to the next marker that is neither a stuffed zero nor a
        // restart marker.
        const auto isDataMarker = [&](std::size_t i) {
            const unsigned char next = byte(i + 1);
            return next == 0 || (next >= 0xD0 && next <= 0xD7);
        };
        while (at + 1 < bytes.size() && !(byte(at) == 0xFF && !isDataMarker(at)))
            ++at;
    }
    return notReadable(name, "JPEG cut short (no end-of-image marker)");
}

// The data of a chain of sub-blocks that is known to end within the bytes, joined.
std::string joinedSubBlocks(std::string_view blocks)
{
    std::string joined;
    std::size_t at = 0;
    while (at < blocks.size() && blocks[at] != 0) {
        const std::size_t length = static_cast<unsigned char>(blocks[at]);
        joined.append(blocks.substr(at + 1, length));
        at += 1 + length;
    }
    return joined;
}

// Walks the GIF's blocks up to its trailer as the decoder reads them, bytes that start no block
// stepped over. A block cut short is refused here, and so is a frame of 0 pixels: the decoder
// fails an assertion on one (reporting "Not enough memory"). Bytes that end before the trailer
// are a GIF cut short as well.
Status checkGif(std::string_view bytes, std::string_view name)
{
    constexpr std::size_t kScreen = 6;
    constexpr std::size_t kFrameDescriptor = 10;
    if (bytes.size() < kScreen + 7)
        return notReadable(name, "GIF header cut short");
    const std::uint32_t screenWidth = le16(bytes, kScreen);
    const std::uint32_t screenHeight = le16(bytes, kScreen + 2);
    if (screenWidth == 0 || screenHeight == 0)
        return notReadable(name, "GIF screen of 0 pixels");
    // The decoder draws the frames into a picture of the screen's size.
    if (!withinLimits(screenWidth, screenHeight))
        return Error{tooLarge(name, screenWidth, screenHeight)};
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
        return notReadable(name, "GIF colour table cut short");
    bool firstFrameChecked = false;
    while (at < bytes.size()) {
        const std::size_t start = at;
        const auto block = static_cast<unsigned char>(bytes[at]);
        if (block == 0x3B)
            return {};
        if (block == 0x21) {
            at += 2;
            if (!skipSubBlocks())
                return notReadable(name,
                                   "GIF extension at byte " + std::to_string(start) + " cut short");
        } else if (block == 0x2C) {
            if (at + kFrameDescriptor > bytes.size())
                return notReadable(name, "GIF frame header at byte " + std::to_string(start) +
                                             " cut short");
            const std::uint32_t width = le16(bytes, at + 5);
            const std::uint32_t height = le16(bytes, at + 7);
            if (width == 0 || height == 0)
                return notReadable(name, "GIF frame of " + std::to_string(width) + "x" +
                                             std::to_string(height) + " pixels");
            if (!withinLimits(width, height))
                return Error{tooLarge(name, width, height)};
            // The descriptor, the frame's own colour table and the LZW code size.
            at += kFrameDescriptor + colourTable(static_cast<unsigned char>(bytes[at + 9])) + 1;
            const std::size_t codeSizeAt = at - 1;
            if (at > bytes.size() || !skipSubBlocks())
                return notReadable(name,
                                   "GIF frame at byte " + std::to_string(start) + " cut short");
            // The first frame is the one drawn: all its pixels must be in its data.
            if (!firstFrameChecked) {
                firstFrameChecked = true;
                const std::string lzw = joinedSubBlocks(bytes.substr(codeSizeAt + 1));
                if (Status data = checkGifFrameData(static_cast<unsigned char>(bytes[codeSizeAt]),
                                                    lzw, std::uint64_t{width} * height, name);
                    !data)
                    return data;
            }
        } else {
            // The decoder steps over a byte that starts no block and reads on: so does the
            // check, or a frame behind a stray byte would reach the decoder unchecked.
            ++at;
        }
    }
    return notReadable(name, "GIF cut short (no trailer)");
}

// The formats checked here, by the bytes they start with.
struct CheckedFormat {
    std::string_view signature;
    Status (*check)(std::string_view bytes, std::string_view name);
};
constexpr CheckedFormat kCheckedFormats[] = {
    {"BM", checkBmp},
    {"GIF87a", checkGif},
    {"GIF89a", checkGif},
    {"\x89PNG\r\n\x1A\n", checkPng},
    {"\xFF\xD8\xFF", checkJpeg},
};

const CheckedFormat* checkedFormatOf(std::string_view bytes)
{
    const auto found = std::ranges::find_if(kCheckedFormats, [bytes](const CheckedFormat& format) {
        return bytes.starts_with(format.signature);
    });
    return found == std::end(kCheckedFormats) ? nullptr : found;
}

} // namespace

Error notReadable(std::string_view name, const std::string& why)
{
    return Error{std::string(name) + ": not a readable picture: " + why};
}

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
    const CheckedFormat* format = checkedFormatOf(bytes);
    return format == nullptr ? Status{} : format->check(bytes, name);
}

bool isCheckedRaster(std::string_view bytes)
{
    return checkedFormatOf(bytes) != nullptr;
}

} // namespace platform::internal
