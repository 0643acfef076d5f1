#include "core/IniEncoding.h"

#include "platform/text/Utf16.h"
#include "platform/text/Utf8.h"
#include "platform/text/Windows1252.h"

#include <cstdio>

namespace core {

namespace {

constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";

// What a pass over bytes that should be UTF-8 found: the text, with each byte that is no part
// of a well-formed sequence read as Windows-1252, and where the first such byte stands.
struct Utf8Scan {
    std::string utf8;
    std::size_t multiByteCharacters = 0;
    std::size_t strayBytes = 0;
    std::size_t firstStray = 0;
};

Utf8Scan scanUtf8(std::string_view bytes)
{
    Utf8Scan scan;
    scan.utf8.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte < 0x80) {
            scan.utf8 += bytes[pos++];
            continue;
        }
        char32_t cp = 0;
        if (platform::nextCodePoint(bytes, pos, cp)) {
            platform::appendUtf8(scan.utf8, cp);
            ++scan.multiByteCharacters;
            continue;
        }
        if (scan.strayBytes++ == 0)
            scan.firstStray = pos;
        platform::appendUtf8(scan.utf8, platform::windows1252CodePoint(byte));
        ++pos;
    }
    return scan;
}

std::string strayByteText(std::string_view bytes, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i)
        line += bytes[i] == '\n' ? 1 : 0;
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(bytes[offset]));
    return "line " + std::to_string(line) + ": byte " + hex + " is not UTF-8";
}

IniText decodeUtf16(std::string_view bytes, IniEncoding encoding)
{
    const platform::ByteOrder order = encoding == IniEncoding::Utf16LittleEndian
                                          ? platform::ByteOrder::LittleEndian
                                          : platform::ByteOrder::BigEndian;
    platform::Utf16Text text = platform::utf16ToUtf8(bytes, order);
    IniText result{std::move(text.utf8), encoding, {}};
    if (!text.wellFormed)
        result.unclean = "the file is UTF-16 with a broken character (an unpaired surrogate or "
                         "an odd last byte)";
    return result;
}

} // namespace

IniText decodeIniText(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LittleEndianBom))
        return decodeUtf16(bytes.substr(2), IniEncoding::Utf16LittleEndian);
    if (bytes.starts_with(kUtf16BigEndianBom))
        return decodeUtf16(bytes.substr(2), IniEncoding::Utf16BigEndian);
    const bool bom = bytes.starts_with(platform::kUtf8Bom);
    if (bom)
        bytes.remove_prefix(platform::kUtf8Bom.size());
    Utf8Scan scan = scanUtf8(bytes);
    const IniEncoding utf8 = bom ? IniEncoding::Utf8Bom : IniEncoding::Utf8;
    if (scan.strayBytes == 0)
        return {std::move(scan.utf8), utf8, {}};
    // Without a mark and without one well-formed UTF-8 character the file is Windows-1252 as a
    // whole. Otherwise its other characters are UTF-8 and a byte in between is damage: reading the
    // whole file as Windows-1252 would turn every one of them into two or three others.
    if (!bom && scan.multiByteCharacters == 0)
        return {platform::windows1252ToUtf8(bytes), IniEncoding::Windows1252, {}};
    return {
        std::move(scan.utf8), utf8,
        strayByteText(bytes, scan.firstStray) +
            (bom ? ", though the file is marked as UTF-8" : ", though its other characters are") +
            ": the file is neither clean UTF-8 nor clean Windows-1252"};
}

std::string encodeIniText(std::string_view utf8, IniEncoding encoding)
{
    switch (encoding) {
    case IniEncoding::Utf8:
    case IniEncoding::Windows1252:
        return std::string(utf8);
    case IniEncoding::Utf8Bom:
        return std::string(platform::kUtf8Bom) + std::string(utf8);
    case IniEncoding::Utf16LittleEndian:
        return std::string(kUtf16LittleEndianBom) +
               platform::utf8ToUtf16(utf8, platform::ByteOrder::LittleEndian);
    case IniEncoding::Utf16BigEndian:
        return std::string(kUtf16BigEndianBom) +
               platform::utf8ToUtf16(utf8, platform::ByteOrder::BigEndian);
    }
    return std::string(utf8);
}

} // namespace core
