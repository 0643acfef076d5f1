#include "platform/dataset/TableFile.h"

#include "platform/dataset/internal/BinaryPacketReader.h"
#include "platform/dataset/internal/BinaryPacketWriter.h"
#include "platform/dataset/internal/XmlPacket.h"
#include "platform/file/AtomicFile.h"

#include <cstring>

namespace platform::dataset {

namespace {

bool startsWithMagic(std::string_view bytes)
{
    std::uint32_t magic = 0;
    if (bytes.size() < sizeof magic)
        return false;
    std::memcpy(&magic, bytes.data(), sizeof magic);
    return magic == internal::kPacketMagic;
}

bool looksLikeXml(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

} // namespace

core::Result<Table> parseTable(std::string_view bytes, std::string_view source)
{
    if (startsWithMagic(bytes))
        return internal::readBinaryPacket(bytes, source);
    if (looksLikeXml(bytes))
        return internal::readXmlPacket(bytes, source);
    if (bytes.empty())
        return core::Error{std::string(source) + ": file is empty"};
    return core::Error{std::string(source) + ": neither a binary nor an XML data packet"};
}

core::Result<Table> readTable(const std::filesystem::path& path)
{
    core::Result<std::string> bytes = platform::readWholeFile(path, platform::kMaxTableFileBytes);
    if (!bytes)
        return core::Error{bytes.error()};
    return parseTable(*bytes, path.string());
}

core::Result<std::string> serializeTable(const Table& table)
{
    switch (table.format().form) {
    case PacketForm::Binary:
        return internal::writeBinaryPacket(table);
    case PacketForm::Xml:
        return internal::writeXmlPacket(table);
    }
    return core::Error{"unknown packet form"};
}

core::Status writeTable(const Table& table, const std::filesystem::path& path)
{
    core::Result<std::string> bytes = serializeTable(table);
    if (!bytes)
        return core::Error{path.string() + ": " + bytes.error()};
    return platform::writeFileAtomically(path, *bytes);
}

} // namespace platform::dataset
