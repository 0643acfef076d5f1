#include "platform/dataset/TableFile.h"

#include "platform/dataset/internal/BinaryPacketReader.h"
#include "platform/dataset/internal/BinaryPacketWriter.h"
#include "platform/dataset/internal/XmlPacket.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/FileSnapshot.h"

#include <algorithm>
#include <cstring>

#include <malloc.h>

namespace platform::dataset {

namespace {

// A table at least this large is decoded by several workers.
constexpr std::size_t kTrimAfterBytes = 8u << 20;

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

Result<Table> parsePacket(std::string_view bytes, std::string_view source,
                          const internal::PassedBytes& passed)
{
    if (startsWithMagic(bytes))
        return internal::readBinaryPacket(bytes, source, passed);
    if (looksLikeXml(bytes))
        return internal::readXmlPacket(bytes, source);
    if (bytes.empty())
        return Error{std::string(source) + ": file is empty"};
    return Error{std::string(source) + ": neither a binary nor an XML data packet"};
}

} // namespace

Result<Table> parseTable(std::string_view bytes, std::string_view source)
{
    return parsePacket(bytes, source, {});
}

namespace {

Result<Table> readTableFile(const std::filesystem::path& path, const RowTrim* trim)
{
    // The file is read into memory rather than mapped: a table rewritten in place while it is
    // read (a delivery copied over the old one) then gives the old content or an error, never
    // a crash on a page that has gone from the file.
    Result<platform::FileSnapshot> file =
        platform::FileSnapshot::open(path, platform::kMaxTableFileBytes);
    if (!file)
        return file.failure();
    const platform::FileSnapshot& snapshot = *file;
    const std::string_view bytes = snapshot.bytes();
    const Error unreadable{path.string() + ": cannot read: the file could not be read or became "
                                           "shorter while it was read"};
    Result<Table> table = unreadable;
    if (!snapshot.load(0, std::min<std::size_t>(bytes.size(), sizeof internal::kPacketMagic)))
        return unreadable;
    if (startsWithMagic(bytes)) {
        // A binary packet is loaded as it is read and each part handed back once its rows
        // are decoded: a large table is never held whole, nor as bytes and rows at once, and
        // tables read side by side do not add up their files at the peak of their load.
        table = internal::readBinaryPacket(
            bytes, path.string(),
            [&snapshot](std::size_t begin, std::size_t end) { snapshot.release(begin, end); },
            [&snapshot](std::size_t begin, std::size_t end) { return snapshot.load(begin, end); },
            trim);
    } else {
        if (!snapshot.load(0, bytes.size()))
            return unreadable;
        table = parsePacket(bytes, path.string(), {});
    }
    // Every part must come from one state of the file.
    if (Status same = snapshot.verify(); !same)
        return same.failure();
    // Bytes the readers cannot take: the file holds no table, whatever the reader found wrong.
    if (!table && !table.failure().file)
        return Error{table.error(), FileFailure{FileFailure::Kind::NoData, path.string(), {}}};
    // The decoding workers leave their scratch memory free in arenas of their own, where it
    // stays resident for the whole run unless it is handed back.
    if (bytes.size() >= kTrimAfterBytes)
        ::malloc_trim(0);
    return table;
}

} // namespace

Result<Table> readTable(const std::filesystem::path& path)
{
    return readTableFile(path, nullptr);
}

Result<Table> readTable(const std::filesystem::path& path, const RowTrim& trim)
{
    return readTableFile(path, &trim);
}

Result<std::string> serializeTable(const Table& table)
{
    switch (table.format().form) {
    case PacketForm::Binary:
        return internal::writeBinaryPacket(table);
    case PacketForm::Xml:
        return internal::writeXmlPacket(table);
    }
    return Error{"unknown packet form"};
}

Status writeTable(const Table& table, const std::filesystem::path& path)
{
    Result<std::string> bytes = serializeTable(table);
    if (!bytes)
        return Error{path.string() + ": " + bytes.error()};
    // A table the user keeps elsewhere and links into the folder stays linked.
    return platform::writeFileAtomically(path, *bytes, platform::NewFileAccess::Shared,
                                         platform::LinkAtName::FollowOwn);
}

} // namespace platform::dataset
