#include "platform/picture/helper/PixelWords.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace platform::internal {

namespace {

// A picture of 32-bit pixels, the one kind of picture the renderer gives whose pixels the writer
// turns, as its dictionary names it just before its pixels.
constexpr std::string_view kPixelWordsSource = "/format //ARGB32 /source <|";
constexpr std::string_view kStringEnd = "~>";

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

// The same pixels with a byte more behind them, compressed as before: the interpreter then reads
// them through its general path, which turns each word into the machine's order, and ignores
// the byte.
std::optional<std::string> compressWithPadding(std::string pixels)
{
    pixels.push_back('\0');
    uLongf size = compressBound(static_cast<uLong>(pixels.size()));
    std::string compressed(4 + size, '\0');
    const auto length = static_cast<std::uint32_t>(pixels.size());
    for (int at = 0; at < 4; ++at)
        compressed[static_cast<std::size_t>(at)] = static_cast<char>(length >> (24 - 8 * at));
    if (compress2(reinterpret_cast<Bytef*>(compressed.data() + 4), &size,
                  reinterpret_cast<const Bytef*>(pixels.data()), static_cast<uLong>(pixels.size()),
                  Z_BEST_SPEED) != Z_OK)
        return std::nullopt;
    compressed.resize(4 + size);
    return compressed;
}

} // namespace

std::optional<std::string> readablePixelWords(std::string_view script)
{
    std::string out;
    out.reserve(script.size());
    std::size_t copied = 0;
    for (std::size_t source = script.find(kPixelWordsSource); source != script.npos;
         source = script.find(kPixelWordsSource, source + kPixelWordsSource.size())) {
        const std::size_t start = source + kPixelWordsSource.size();
        const std::size_t end = script.find(kStringEnd, start);
        if (end == script.npos)
            return std::nullopt;
        const auto compressed = decodeBase85(script.substr(start, end - start));
        if (!compressed)
            return std::nullopt;
        auto pixels = inflatePixels(*compressed);
        if (!pixels)
            return std::nullopt;
        const auto padded = compressWithPadding(std::move(*pixels));
        if (!padded)
            return std::nullopt;
        out.append(script.substr(copied, start - copied));
        appendBase85(out, *padded);
        copied = end;
    }
    out.append(script.substr(copied));
    return out;
}

} // namespace platform::internal
