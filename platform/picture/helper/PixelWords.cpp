#include "platform/picture/helper/PixelWords.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::internal {

namespace {

// The formats whose pixels the writer stores as words, as a picture's dictionary names them
// just before its pixels.
constexpr std::array<std::string_view, 3> kWordFormats{"ARGB32", "RGB30", "RGB16_565"};
constexpr std::string_view kCompressedSource = "/source <|";
constexpr std::string_view kPlainSource = "/source <~";
constexpr std::string_view kStringEnd = "~>";

bool namesWordFormat(std::string_view before)
{
    for (const std::string_view format : kWordFormats) {
        if (before.ends_with("/format //" + std::string(format) + " "))
            return true;
    }
    return false;
}

// Ascii85 as cairo writes it: five characters from '!' to 'u' for four bytes, "z" for four zero
// bytes, and a last group of n bytes as n + 1 characters.
std::optional<std::string> decodeBase85(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 5 * 4 + 4);
    std::uint64_t group = 0;
    int count = 0;
    const auto appendGroup = [&bytes](std::uint64_t value, int length) {
        for (int shift = 24; shift > 24 - 8 * length; shift -= 8)
            bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    };
    for (const char c : text) {
        if (c == 'z' && count == 0) {
            bytes.append(4, '\0');
            continue;
        }
        if (c < '!' || c > 'u')
            return std::nullopt;
        group = group * 85 + static_cast<std::uint64_t>(c - '!');
        if (++count == 5) {
            if (group > 0xFFFFFFFF)
                return std::nullopt;
            appendGroup(group, 4);
            group = 0;
            count = 0;
        }
    }
    if (count == 1)
        return std::nullopt;
    if (count > 0) {
        for (int padding = count; padding < 5; ++padding)
            group = group * 85 + 84;
        if (group > 0xFFFFFFFF)
            return std::nullopt;
        appendGroup(group, count - 1);
    }
    return bytes;
}

void appendBase85(std::string& out, std::string_view bytes)
{
    const auto fiveOf = [&out](std::uint32_t group, std::size_t characters) {
        char five[5];
        for (int position = 4; position >= 0; --position) {
            five[position] = static_cast<char>('!' + group % 85);
            group /= 85;
        }
        out.append(five, characters);
    };
    const auto byteAt = [bytes](std::size_t at) {
        return at < bytes.size() ? static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]))
                                 : 0u;
    };
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        const std::uint32_t group =
            byteAt(at) << 24 | byteAt(at + 1) << 16 | byteAt(at + 2) << 8 | byteAt(at + 3);
        const std::size_t length = std::min<std::size_t>(4, bytes.size() - at);
        if (group == 0 && length == 4)
            out.push_back('z');
        else
            fiveOf(group, length + 1);
    }
}

// The pixels of a compressed string: their length as four big-endian bytes, then the zlib
// stream that holds exactly that many.
std::optional<std::string> inflatePixels(std::string_view compressed)
{
    if (compressed.size() < 4)
        return std::nullopt;
    std::uint32_t length = 0;
    for (int at = 0; at < 4; ++at)
        length = length << 8 | static_cast<unsigned char>(compressed[static_cast<std::size_t>(at)]);
    std::string pixels(length, '\0');
    uLongf inflated = length;
    const std::string_view stream = compressed.substr(4);
    if (uncompress(reinterpret_cast<Bytef*>(pixels.data()), &inflated,
                   reinterpret_cast<const Bytef*>(stream.data()), stream.size()) != Z_OK ||
        inflated != length)
        return std::nullopt;
    return pixels;
}

} // namespace

std::optional<std::string> uncompressPixelWords(std::string_view script)
{
    std::string out;
    out.reserve(script.size());
    std::size_t copied = 0;
    for (std::size_t source = script.find(kCompressedSource); source != script.npos;
         source = script.find(kCompressedSource, source + kCompressedSource.size())) {
        if (!namesWordFormat(script.substr(0, source)))
            continue;
        const std::size_t start = source + kCompressedSource.size();
        const std::size_t end = script.find(kStringEnd, start);
        if (end == script.npos)
            return std::nullopt;
        const auto compressed = decodeBase85(script.substr(start, end - start));
        if (!compressed)
            return std::nullopt;
        const auto pixels = inflatePixels(*compressed);
        if (!pixels)
            return std::nullopt;
        out.append(script.substr(copied, source - copied));
        out.append(kPlainSource);
        appendBase85(out, *pixels);
        copied = end;
    }
    out.append(script.substr(copied));
    return out;
}

} // namespace platform::internal
