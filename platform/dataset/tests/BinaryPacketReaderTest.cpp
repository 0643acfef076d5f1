#include "platform/dataset/TableFile.h"

#include "PacketBytes.h"

#include <gtest/gtest.h>

namespace platform::dataset {
namespace {

using testing::PacketBytes;

// The layout of the note's worked example (a country list): string fields with
// WIDTH, doubles, DEFAULT_ORDER, PRIMARY_KEY and LCID 2057, then the rows.
std::string countryPacket()
{
    PacketBytes p;
    p.header(5, 2);
    for (const char* name : {"Name", "Capital", "Continent"})
        p.name(name).u32(0x00490001).u16(0).u16(1).widthProperty(24);
    p.name("Area").u32(0x00040008).u16(0).u16(0);
    p.name("Population").u32(0x00040008).u16(0).u16(0);
    p.u16(3);
    p.name("DEFAULT_ORDER").u32(0x00820002).u32(1).u16(1);
    p.name("PRIMARY_KEY").u32(0x00820002).u32(1).u16(1);
    p.name("LCID").u32(0x00010004).i32(2057);
    p.patchDataOffset();
    p.u8(0).u16(0).name("Argentina").name("Buenos Aires").name("South America");
    p.bytes(std::string("\x00\x00\x00\x80\x6B\x31\x45\x41", 8));
    p.bytes(std::string("\x00\x00\x00\x30\xBE\xCD\x7E\x41", 8));
    // Second row: Capital NULL (field 1 -> bits 2..3 of byte 0 = 0x04).
    p.u8(0).u16(0x0004).name("Bolivia").name("South America").f64(1098575).f64(7300000);
    return p.str();
}

TEST(BinaryPacketReader, DecodesTheCountryLayoutOfTheFormatNote)
{
    const std::string bytes = countryPacket();
    ASSERT_EQ(bytes.substr(0, 24), std::string("\x96\x19\xE0\xBD\x01\x00\x00\x00\x18\x00\x00\x00"
                                               "\x05\x00\x02\x00\x00\x00\x03\x00\x00\x00",
                                               22) +
                                       bytes.substr(22, 2));
    platform::Result<Table> table = parseTable(bytes, "country.cds");
    ASSERT_TRUE(table) << table.error();
    ASSERT_EQ(table->fieldCount(), 5u);
    EXPECT_EQ(table->fields()[0].name, "Name");
    EXPECT_EQ(table->fields()[0].type, FieldType::String);
    EXPECT_EQ(table->fields()[0].width, 24u);
    EXPECT_EQ(table->fields()[3].type, FieldType::Float);
    EXPECT_EQ(table->params().lcid, 2057);
    EXPECT_EQ(table->params().primaryKey, (std::vector<KeyField>{{0, false, false}}));
    EXPECT_EQ(table->format().form, PacketForm::Binary);

    ASSERT_EQ(table->rows().size(), 2u);
    const std::vector<Value> argentina = table->rows()[0].values.unpacked();
    EXPECT_EQ(std::get<std::string>(argentina[1]), "Buenos Aires");
    EXPECT_EQ(std::get<double>(argentina[3]), 2777815.0);
    EXPECT_EQ(std::get<double>(argentina[4]), 32300003.0);
    const std::vector<Value> bolivia = table->rows()[1].values.unpacked();
    EXPECT_TRUE(isNull(bolivia[1]));
    EXPECT_EQ(std::get<std::string>(bolivia[2]), "South America");
}

TEST(BinaryPacketReader, DecodesTheCheckedValuesOfTheFormatNote)
{
    PacketBytes p;
    p.header(5, 1);
    p.name("D").u32(0x00060004).u16(0).u16(0);
    p.name("T").u32(0x00070004).u16(0).u16(0);
    p.name("TS").u32(0x00080008).u16(0).u16(0);
    p.name("B").u32(0x00030002).u16(0).u16(0);
    p.name("Notes").u32(0x004B0004).u16(0).u16(1).subtypeProperty("Text");
    p.u16(0).patchDataOffset();
    p.u8(0).u16(0);
    p.bytes(std::string("\xA1\x1F\x0B\x00", 4));
    p.bytes(std::string("\x00\x51\x25\x02", 4));
    p.bytes(std::string("\x00\x00\xEA\x4F\x4F\x87\xCC\x42", 8));
    p.bytes(std::string("\x01\x00", 2));
    p.u32(12).bytes("Line\r\nM\xFCller"); // a Text memo in Windows-1252, CR LF kept

    platform::Result<Table> table = parseTable(p.str(), "values.cds");
    ASSERT_TRUE(table) << table.error();
    const std::vector<Value> row = table->rows()[0].values.unpacked();
    EXPECT_EQ(toText(row[0]), "1996-11-30");
    EXPECT_EQ(toText(row[1]), "10:00:00");
    EXPECT_EQ(toText(row[2]), "1988-12-28");
    EXPECT_EQ(std::get<bool>(row[3]), true);
    EXPECT_EQ(table->fields()[4].type, FieldType::Memo);
    EXPECT_EQ(std::get<std::string>(row[4]), "Line\r\nM\u00FCller");
}

TEST(BinaryPacketReader, ReadsWideStringsEmptyStringsAndTheLocaleCodePage)
{
    PacketBytes p;
    p.header(3, 1);
    p.name("Wide").u32(0x004A0001).u16(0).u16(1).widthProperty(20);
    // As a provider writes it: a 2-byte prefix and WIDTH as i32.
    p.name("Empty").u32(0x00490002).u16(0).u16(1).name("WIDTH").u32(0x00010004).i32(5);
    p.name("Ru").u32(0x00490001).u16(0).u16(1).widthProperty(10);
    p.u16(1).name("LCID").u32(0x00010004).i32(1049); // Russian: Windows-1251
    p.patchDataOffset();
    p.u8(0).u8(0);
    p.u8(6).bytes(std::string("\x2F\x75\x42\x04\x00\x00", 6)); // "\u752F\u0442" and a trailing 0
    p.u16(1).u8(0);                                            // empty, not NULL
    p.u8(3).bytes("\xCC\xE8\xF0");                             // "Мир" in 1251

    platform::Result<Table> table = parseTable(p.str(), "wide.cds");
    ASSERT_TRUE(table) << table.error();
    const std::vector<Value> row = table->rows()[0].values.unpacked();
    EXPECT_EQ(std::get<std::string>(row[0]), "\u752F\u0442");
    ASSERT_FALSE(isNull(row[1]));
    EXPECT_EQ(std::get<std::string>(row[1]), "");
    EXPECT_EQ(table->fields()[1].width, 5u);
    EXPECT_EQ(std::get<std::string>(row[2]), "\u041C\u0438\u0440");
}

std::string utf16le(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// One wide string and one Windows-1252 string per row, stored as the given bytes. The texts
// are converted in blocks of ASCII and one character at a time: the cases put every kind of
// character before, inside and after a block, and end the text in the middle of one.
TEST(BinaryPacketReader, ConvertsWideAndWindows1252TextWhereverItsCharactersStand)
{
    struct Case {
        const char* what;
        std::string wide;
        std::string ansi;
        std::string text; // expected of both fields
    };
    const Case cases[] = {
        {"empty", "", "", ""},
        {"short ASCII", utf16le(u"Abc"), "Abc", "Abc"},
        {"ASCII over several blocks", utf16le(u"Schutzbrille tragen!"), "Schutzbrille tragen!",
         "Schutzbrille tragen!"},
        {"two-byte letters between blocks", utf16le(u"Beh\u00E4lter k\u00FChl und trocken"),
         "Beh\xE4lter k\xFC"
         "hl und trocken",
         "Beh\u00E4lter k\u00FChl und trocken"},
        {"three-byte signs at both ends", utf16le(u"\u20AC 12,50 \u2013 netto \u201Cx\u201D"),
         "\x80 12,50 \x96 netto \x93x\x94", "\u20AC 12,50 \u2013 netto \u201Cx\u201D"},
        {"last character not ASCII", utf16le(u"Gefahrenhinweis \u00DF"), "Gefahrenhinweis \xDF",
         "Gefahrenhinweis \u00DF"},
    };
    PacketBytes p;
    p.header(2, static_cast<std::uint32_t>(std::size(cases)));
    p.name("Wide").u32(0x004A0002).u16(0).u16(1).widthProperty(200);
    p.name("Ansi").u32(0x00490001).u16(0).u16(1).widthProperty(100);
    p.u16(0).patchDataOffset();
    for (const Case& c : cases) {
        p.u8(0).u8(0).u16(static_cast<std::uint16_t>(c.wide.size())).bytes(c.wide);
        p.u8(static_cast<std::uint8_t>(c.ansi.size())).bytes(c.ansi);
    }
    platform::Result<Table> table = parseTable(p.str(), "texts.cds");
    ASSERT_TRUE(table) << table.error();
    ASSERT_EQ(table->rows().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::vector<Value> row = table->rows()[i].values.unpacked();
        EXPECT_EQ(std::get<std::string>(row[0]), cases[i].text);
        EXPECT_EQ(std::get<std::string>(row[1]), cases[i].text);
    }
}

TEST(BinaryPacketReader, ReadsSurrogatePairsAndRefusesUnpairedHalves)
{
    struct Case {
        const char* what;
        std::u16string wide;
        std::string text; // empty: refused
    };
    const Case cases[] = {
        {"pair inside a block", u"abc\U0001F600defgh", "abc\U0001F600defgh"},
        {"pair at the end", u"Flamme \U0001F525", "Flamme \U0001F525"},
        {"high half at the end", u"abcdefgh" + std::u16string(1, char16_t{0xD83D}), ""},
        {"high half before a letter", u"ab" + std::u16string(1, char16_t{0xD83D}) + u"xyzuvw", ""},
        {"low half alone", u"abcd" + std::u16string(1, char16_t{0xDE00}) + u"xyz", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = utf16le(c.wide);
        PacketBytes p;
        p.header(1, 1);
        p.name("Wide").u32(0x004A0002).u16(0).u16(1).widthProperty(200);
        p.u16(0).patchDataOffset();
        p.u8(0).u8(0).u16(static_cast<std::uint16_t>(bytes.size())).bytes(bytes);
        platform::Result<Table> table = parseTable(p.str(), "wide.cds");
        if (c.text.empty()) {
            ASSERT_FALSE(table);
            EXPECT_EQ(table.error(), "wide.cds: row 1: field Wide: text is not valid UTF-16");
        } else {
            ASSERT_TRUE(table) << table.error();
            EXPECT_EQ(std::get<std::string>(table->rows()[0].values[0]), c.text);
        }
    }
}

// Saved with pending changes: every version of every record plus CHANGE_LOG.
// Record 1 was edited into record 3 (its blob marked "not changed"), record 2
// was deleted, record 4 inserted. The loaded table shows 4 then 3 in DEFAULT_ORDER.
TEST(BinaryPacketReader, ResolvesAChangeLogIntoTheCurrentRows)
{
    PacketBytes p;
    p.header(2, 4);
    p.name("Id").u32(0x00010004).u16(0).u16(0);
    p.name("Data").u32(0x004B0004).u16(0).u16(1).subtypeProperty("Binary");
    p.u16(2);
    p.name("DEFAULT_ORDER").u32(0x00820002).u32(1).u16(0x8001); // Id descending
    p.name("CHANGE_LOG").u32(0x00820004).u32(9);
    p.u32(3).u32(1).u32(8).u32(2).u32(0).u32(2).u32(4).u32(0).u32(4);
    p.patchDataOffset();
    p.u8(0x01).u8(0x00).i32(1).u32(3).bytes("abc"); // original of record 1
    p.u8(0x02).u8(0x00).i32(2).u32(1).bytes("x");   // deleted
    p.u8(0x08).u8(0x08).i32(10);                    // new version of 1, Data not changed
    p.u8(0x04).u8(0x04).i32(20);                    // inserted, Data NULL

    platform::Result<Table> table = parseTable(p.str(), "log.cds");
    ASSERT_TRUE(table) << table.error();
    ASSERT_EQ(table->rows().size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(table->rows()[0].values[0]), 20);
    EXPECT_TRUE(isNull(table->rows()[0].values[1]));
    EXPECT_EQ(std::get<std::int64_t>(table->rows()[1].values[0]), 10);
    EXPECT_EQ(std::get<std::string>(table->rows()[1].values[1]), "abc");
    EXPECT_FALSE(table->hasChanges());
}

TEST(BinaryPacketReader, DecodesBcdWithItsOwnPrecisionAndPlaces)
{
    PacketBytes p;
    p.header(1, 2);
    p.name("Amount")
        .u32(0x00050006)
        .u16(0)
        .u16(2)
        .widthProperty(8)
        .name("DECIMALS")
        .u32(0x00020002)
        .u16(2);
    p.u16(0).patchDataOffset();
    // 8 digits, 2 places, negative: -001234.50
    p.u8(0).u8(0).bytes(std::string("\x08\x82\x00\x12\x34\x50", 6));
    p.u8(0).u8(0).bytes(std::string("\x08\x02\x00\x00\x00\x05", 6)); // 0.05
    platform::Result<Table> table = parseTable(p.str(), "bcd.cds");
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(std::get<Decimal>(table->rows()[0].values[0]).text(), "-1234.50");
    EXPECT_EQ(std::get<Decimal>(table->rows()[1].values[0]).text(), "0.05");
}

} // namespace
} // namespace platform::dataset
