#include "platform/dataset/TableFile.h"

#include "PacketBytes.h"

#include <gtest/gtest.h>

namespace platform::dataset {
namespace {

using testing::PacketBytes;

// Two string fields, one row: the base every corruption below starts from.
PacketBytes smallPacketHead(std::uint32_t nameType = 0x00490001, std::uint16_t fields = 2,
                            std::uint32_t rows = 1)
{
    PacketBytes p;
    p.header(fields, rows);
    p.name("Kennung").u32(nameType).u16(0).u16(1).widthProperty(4);
    p.name("Land").u32(0x00490001).u16(0).u16(1).widthProperty(5);
    p.u16(0).patchDataOffset();
    return p;
}

std::string validPacket()
{
    return smallPacketHead().u8(0).u8(0).name("4711").name("de-DE").str();
}

TEST(CorruptPacket, EachDefectGivesAnErrorNamingFileAndCause)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    std::string badMagic = validPacket();
    badMagic[3] = 0x00;
    std::string newVersion = validPacket();
    newVersion[4] = 9;
    std::string offsetMismatch = validPacket();
    offsetMismatch[22] = static_cast<char>(offsetMismatch[22] + 1);
    const Case cases[] = {
        {"empty", "", "Stamm.cds: file is empty"},
        {"not a packet", "PK\x03\x04", "Stamm.cds: neither a binary nor an XML data packet"},
        {"bad magic", badMagic, "Stamm.cds: neither a binary nor an XML data packet"},
        {"version", newVersion, "Stamm.cds: packet version 9.0 is not supported"},
        {"truncated header", validPacket().substr(0, 20), "Stamm.cds: header: file ends early"},
        {"truncated descriptor", validPacket().substr(0, 40),
         "Stamm.cds: field 1: file ends early"},
        {"truncated row", validPacket().substr(0, validPacket().size() - 3),
         "Stamm.cds: row 1: field Land: file ends early"},
        {"unknown type code", smallPacketHead(0x00300004).u8(0).u8(0).str(),
         "Stamm.cds: field 1 'Kennung': unknown type code 48"},
        {"nested table", smallPacketHead(0x050E0001).str(),
         "Stamm.cds: field 1 'Kennung': type word 0x050E0001: nested tables"},
        {"more fields declared", smallPacketHead(0x00490001, 3).u8(0).u8(0).name("4711").str(),
         "Stamm.cds: field 3: file ends early at byte 86 (the header declares 3 fields)"},
        {"fewer fields declared", smallPacketHead(0x00490001, 1).u8(0).u8(0).name("4711").str(),
         "Stamm.cds: table properties: file ends early at byte 55 (the header declares 1 fields)"},
        {"more rows declared",
         smallPacketHead(0x00490001, 2, 2).u8(0).u8(0).name("4711").name("de").str(),
         "Stamm.cds: row 2: file ends early"},
        {"bytes after last row", validPacket() + "x", "Stamm.cds: 1 bytes follow the last row"},
        {"string longer than field", smallPacketHead().u8(0).u8(0).name("47110").name("de").str(),
         "Stamm.cds: row 1: field Kennung: text of 5 bytes is longer than the field's width 4"},
        {"duplicate field name",
         PacketBytes()
             .header(2, 0)
             .name("Land")
             .u32(0x00010002)
             .u16(0)
             .u16(0)
             .name("LAND")
             .u32(0x00010002)
             .u16(0)
             .u16(0)
             .u16(0)
             .patchDataOffset()
             .str(),
         "Stamm.cds: field name 'LAND' appears twice"},
        // Beyond year 9999 the XML form cannot hold a date: to-xml would write a packet
        // that does not read back.
        {"date after 9999-12-31",
         PacketBytes()
             .header(1, 1)
             .name("Tag")
             .u32(0x00060004)
             .u16(0)
             .u16(0)
             .u16(0)
             .patchDataOffset()
             .u8(0)
             .u8(0)
             .i32(3652060)
             .str(),
         "Stamm.cds: row 1: field Tag: date 3652060 is outside 0001-01-01 to 9999-12-31"},
        {"odd UTF-16", smallPacketHead(0x004A0001).u8(0).u8(0).u8(3).bytes("abc").name("de").str(),
         "Stamm.cds: row 1: field Kennung: UTF-16 text has an odd byte count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Result<Table> table = parseTable(c.bytes, "Stamm.cds");
        ASSERT_FALSE(table);
        EXPECT_EQ(table.error().substr(0, c.error.size()), c.error) << table.error();
    }
}

// Names and SUBTYPEs that are not text (one byte of "Text" changed) read fine as bytes
// but cannot be written to the XML form: the reader refuses them, naming the place.
TEST(CorruptPacket, NamesAndSubtypesThatAreNoTextAreRefused)
{
    const auto memoPacket = [](std::string_view subtype, std::string_view propertyName) {
        PacketBytes p;
        p.header(1, 0);
        p.name("Notiz").u32(0x004B0004).u16(0).u16(2).subtypeProperty(subtype);
        p.name(propertyName).u32(0x00020002).u16(1);
        return p.u16(0).patchDataOffset().str();
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"SUBTYPE with 0xC3",
         memoPacket("\xC3"
                    "ext",
                    "ORIGIN"),
         "Stamm.cds: field 1: SUBTYPE at byte 52 is not valid text"},
        {"SUBTYPE with 0xFF",
         memoPacket("\xFF"
                    "ext",
                    "ORIGIN"),
         "Stamm.cds: field 1: SUBTYPE at byte 52 is not valid text"},
        {"property name with 0xFF",
         memoPacket("Text", "\xFF"
                            "RIGIN"),
         "Stamm.cds: field 1: property name at byte 58 is not valid text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Result<Table> table = parseTable(c.bytes, "Stamm.cds");
        ASSERT_FALSE(table);
        EXPECT_EQ(table.error().substr(0, c.error.size()), c.error) << table.error();
    }
    EXPECT_TRUE(parseTable(memoPacket("Text", "ORIGIN"), "Stamm.cds"));
}

// SUBTYPE and FIELDNAME are read as texts: a type word that makes them an array (with or
// without the varying bit) or a fixed-size value is damage, named as such.
TEST(CorruptPacket, NameAndSubtypePropertiesThatAreNoTextAreRefused)
{
    const auto packet = [](std::string_view property, std::uint32_t typeWord,
                           std::string_view value) {
        PacketBytes p;
        p.header(1, 0);
        p.name("Notiz").u32(0x004B0004).u16(0).u16(1);
        p.name(property).u32(typeWord).bytes(value);
        return p.u16(0).patchDataOffset().str();
    };
    const std::string noElements("\0\0\0\0", 4);
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        // The fuzzer's find: array and varying bit, a size beyond the value.
        {"SUBTYPE array and varying", packet("SUBTYPE", 0x01FFFF2F, noElements),
         "Stamm.cds: field 1: SUBTYPE is not a text (type word 0x1FFFF2F)"},
        {"SUBTYPE array", packet("SUBTYPE", 0x00890001, noElements),
         "Stamm.cds: field 1: SUBTYPE is not a text (type word 0x890001)"},
        {"SUBTYPE fixed size", packet("SUBTYPE", 0x00090004, "Text"),
         "Stamm.cds: field 1: SUBTYPE is not a text (type word 0x90004)"},
        {"FIELDNAME array and varying", packet("FIELDNAME", 0x00C90002, noElements),
         "Stamm.cds: field 'Notiz': FIELDNAME is not a text (type word 0xC90002)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Result<Table> table = parseTable(c.bytes, "Stamm.cds");
        ASSERT_FALSE(table);
        EXPECT_EQ(table.error().substr(0, c.error.size()), c.error) << table.error();
    }
    EXPECT_TRUE(parseTable(packet("SUBTYPE", 0x00490002, std::string("\x05\0Text\0", 7)),
                           "Stamm.cds"));
}

// A table made in memory with such a name is refused by the XML writer, which once looped
// forever on the byte it could not decode.
TEST(CorruptPacket, XmlWriterRefusesTextThatIsNotUtf8)
{
    struct Case {
        const char* what;
        Field field;
        std::string error;
    };
    Field badSubtype = makeField("Notiz", FieldType::Blob);
    badSubtype.subtype = "\xC3"
                         "ext";
    Field badProperty = makeField("Notiz", FieldType::Memo);
    badProperty.extraProperties.push_back(RawProperty{"\xFF", 0x00020002, std::string(2, '\0')});
    const Case cases[] = {
        {"field name", makeField("N\xFF", FieldType::Int32), "field 1: name is not valid UTF-8"},
        {"SUBTYPE", badSubtype, "field 1 'Notiz': SUBTYPE is not valid UTF-8"},
        {"property name", badProperty, "field 1 'Notiz': a property is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table table({c.field});
        table.setFormat(PacketFormat{PacketForm::Xml, true});
        platform::Result<std::string> xml = serializeTable(table);
        ASSERT_FALSE(xml);
        EXPECT_EQ(xml.error(), c.error);
    }
}

// Every prefix and every single-bit change of small valid files must give an
// error or a table, never a crash or a read out of bounds (run under Asan).
TEST(CorruptPacket, TruncatedAndBitFlippedFilesNeverCrash)
{
    Table table({makeField("Kennung", FieldType::WideString, 10), makeField("Nr", FieldType::Int32),
                 makeField("Notiz", FieldType::Memo), makeField("Tag", FieldType::DateTime)});
    Field bcd = makeField("Menge", FieldType::Bcd);
    bcd.width = 6;
    bcd.decimals = 2;
    table =
        Table({table.fields()[0], table.fields()[1], table.fields()[2], table.fields()[3], bcd});
    table.params().primaryKey = {KeyField{0, false, false}};
    ASSERT_TRUE(table
                    .appendRow({"K\u00E4", std::int64_t{7}, "memo", DateTime{6.3e13},
                                Decimal::parse("12.5").value()})
                    .ok());
    ASSERT_TRUE(table.appendRow({"X", Value{}, Value{}, Value{}, Value{}}).ok());
    const std::string binary = serializeTable(table).value();
    table.setFormat(PacketFormat{PacketForm::Xml, true});
    const std::string xml = serializeTable(table).value();

    std::size_t loaded = 0;
    for (const std::string& original : {binary, xml}) {
        for (std::size_t length = 0; length < original.size(); ++length)
            loaded += parseTable(original.substr(0, length), "cut.cds").ok();
        for (std::size_t i = 0; i < original.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string flipped = original;
                flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
                platform::Result<Table> result = parseTable(flipped, "flip.cds");
                if (result) {
                    ++loaded;
                    EXPECT_LE(result->rows().size(), 2u);
                } else {
                    EXPECT_EQ(result.error().rfind("flip.cds: ", 0), 0u) << result.error();
                }
            }
        }
    }
    EXPECT_GT(loaded, 0u); // flips inside values still load: the test reached the rows
}

} // namespace
} // namespace platform::dataset
