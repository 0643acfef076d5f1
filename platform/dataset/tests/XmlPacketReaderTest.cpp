/*
 * Feeds XML data packets through parseTable and checks the resulting fields, parameters and row
 * values, and the error texts for malformed packets. The packets cover the single-line form with
 * engine escapes, hand-written indented UTF-8, packets with no encoding declaration, extra
 * properties, row states with a change log, and entity references. Error messages are checked by
 * prefix where they carry byte offsets, so each names the file, the row or field, and the cause.
 */
#include "platform/dataset/TableFile.h"

#include <gtest/gtest.h>

namespace platform::dataset {
namespace {

// Uses at(), so a row index past the end throws rather than reading out of bounds. Each row's
// values are unpacked into one Value per field, in field order.
std::vector<Value> rowOf(const platform::Result<Table>& table, std::size_t row)
{
    return table->rows().at(row).values.unpacked();
}

// As the engine writes it: one line, no encoding, engine escapes.
TEST(XmlPacketReader, ReadsAPacketAsTheEngineWritesIt)
{
    const std::string xml =
        R"(<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>)"
        R"(<FIELD attrname="EmpNo" fieldtype="i4" readonly="true" SUBTYPE="Autoinc"/>)"
        R"(<FIELD fieldname="Species No" attrname="Species_No" fieldtype="r8"/>)"
        R"(<FIELD attrname="Name" fieldtype="string" required="true" WIDTH="30"/>)"
        R"(<FIELD attrname="Notes" fieldtype="bin.hex" SUBTYPE="Text" WIDTH="50"/>)"
        R"(<FIELD attrname="Photo" fieldtype="bin.hex" SUBTYPE="Graphics"/>)"
        R"(<FIELD attrname="Paid" fieldtype="boolean"/><FIELD attrname="SaleDate" fieldtype="dateTime"/>)"
        R"(<FIELD attrname="Event_Time" fieldtype="time"/></FIELDS>)"
        R"(<PARAMS DEFAULT_ORDER="1" PRIMARY_KEY="1" LCID="1033"/></METADATA><ROWDATA>)"
        R"(<ROW EmpNo="2" Species_No="19.6850393700787" Name="Men&apos;s Track &amp; Field")"
        R"( Notes="a&#013;&#010;b&#x21;" Photo="AQAAAY5q" Paid="TRUE")"
        R"( SaleDate="19880503T12:00:00000" Event_Time="12:34:56789"/>)"
        "<ROW EmpNo=\"4\" Name=\"M\xFCller\" Paid=\"FALSE\" SaleDate=\"19880417\" "
        "Event_Time=\"10:00:00\"/>"
        R"(</ROWDATA></DATAPACKET>)";
    // The name given here becomes the prefix of every error text.
    platform::Result<Table> table = parseTable(xml, "employee.xml");
    ASSERT_TRUE(table) << table.error();
    // This packet declares no encoding and holds a byte that is not UTF-8.
    EXPECT_EQ(table->format(), (PacketFormat{PacketForm::Xml, false}));
    EXPECT_EQ(table->fields()[0].type, FieldType::AutoInc);
    // When a field carries both, its fieldname is the name and attrname is what the rows use.
    EXPECT_EQ(table->fields()[1].name, "Species No");
    EXPECT_TRUE(table->fields()[2].required());
    // A bin.hex field with subtype Text is read as a memo, while other subtypes keep bytes and
    // record the subtype.
    EXPECT_EQ(table->fields()[3].type, FieldType::Memo);
    EXPECT_EQ(table->fields()[4].subtype, "Graphics");
    EXPECT_EQ(table->params().lcid, 1033);

    EXPECT_EQ(std::get<double>(rowOf(table, 0)[1]), 19.6850393700787);
    EXPECT_EQ(std::get<std::string>(rowOf(table, 0)[2]), "Men's Track & Field");
    // Decimal and hexadecimal character references both decode, giving a carriage return, a line
    // feed and "!".
    EXPECT_EQ(std::get<std::string>(rowOf(table, 0)[3]), "a\r\nb!");
    // The bin.hex attribute text becomes these six raw bytes, including zero bytes, which is why
    // the length is spelled out.
    EXPECT_EQ(std::get<std::string>(rowOf(table, 0)[4]),
              std::string("\x01\x00\x00\x01\x8E\x6A", 6));
    // The compact date, then "T", then a time whose final digits are milliseconds; a zero fraction
    // is left out of the text.
    EXPECT_EQ(toText(rowOf(table, 0)[6]), "1988-05-03 12:00:00");
    EXPECT_EQ(toText(rowOf(table, 0)[7]), "12:34:56.789");
    EXPECT_EQ(std::get<std::string>(rowOf(table, 1)[2]), "M\u00FCller"); // Windows-1252 byte
    // The second row has no Species_No attribute, so that field is null.
    EXPECT_TRUE(isNull(rowOf(table, 1)[1]));
    // A dateTime given as a date alone prints as that date.
    EXPECT_EQ(toText(rowOf(table, 1)[6]), "1988-04-17");
    EXPECT_EQ(toText(rowOf(table, 1)[7]), "10:00:00");
}

TEST(XmlPacketReader, AcceptsHandWrittenPackets)
{
    // Opens with a byte order mark and declares UTF-8.
    const std::string xml =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<DATAPACKET Version=\"2.0\">\n"
        "  <METADATA>\n"
        "    <FIELDS>\n"
        "      <FIELD attrname=\"Kennung\" fieldtype=\"string.uni\" WIDTH=\"40\"/>\n"
        "      <FIELD attrname=\"Menge\" fieldtype=\"fixed\" WIDTH=\"8\" DECIMALS=\"2\"/>\n"
        "    </FIELDS>\n"
        "    <PARAMS/>\n"
        "  </METADATA>\n"
        "  <ROWDATA>\n"
        "    <ROW Kennung=\"\u4E2D&#1046;\" Menge=\"12.5\"/>\n"
        "  </ROWDATA>\n"
        "</DATAPACKET>\n";
    platform::Result<Table> table = parseTable(xml, "hand.xml");
    ASSERT_TRUE(table) << table.error();
    EXPECT_TRUE(table->format().xmlUtf8);
    // A literal UTF-8 character and a decimal character reference both end up as UTF-8 text.
    EXPECT_EQ(std::get<std::string>(rowOf(table, 0)[0]), "\u4E2D\u0416");
    // A fixed field with DECIMALS 2 reads "12.5" as an exact decimal of scale 2.
    EXPECT_EQ(std::get<Decimal>(rowOf(table, 0)[1]).text(), "12.50");

    // A packet with no PARAMS and an empty ROWDATA is valid and yields zero rows.
    platform::Result<Table> empty = parseTable(
        R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="i2"/></FIELDS></METADATA><ROWDATA/></DATAPACKET>)",
        "empty.xml");
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_EQ(empty->rows().size(), 0u);

    // Without a declaration the text is UTF-8 when it can be, else the code page.
    const std::string head =
        R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="string" WIDTH="9"/></FIELDS></METADATA><ROWDATA><ROW A=")";
    // These bytes are valid UTF-8, so they are taken as UTF-8.
    platform::Result<Table> utf8 =
        parseTable(head + "Gr\xC3\xBC\xC3\x9F\"/></ROWDATA></DATAPACKET>", "a.xml");
    ASSERT_TRUE(utf8) << utf8.error();
    EXPECT_EQ(std::get<std::string>(rowOf(utf8, 0)[0]), "Gr\u00FC\u00DF");
    // The same word in single code-page bytes is not valid UTF-8 and is converted, giving the same
    // text.
    platform::Result<Table> ansi = parseTable(head + "Gr\xFC\xDF\"/></ROWDATA></DATAPACKET>", "b.xml");
    ASSERT_TRUE(ansi) << ansi.error();
    EXPECT_EQ(std::get<std::string>(rowOf(ansi, 0)[0]), "Gr\u00FC\u00DF");
}

TEST(XmlPacketReader, KeepsOtherPropertiesForTheBinaryForm)
{
    const std::string xml =
        R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="i4">)"
        R"(<PARAM Name="ORIGIN" Value="T.A"/></FIELD></FIELDS>)"
        R"(<PARAMS TABLENAME="Stamm" UPDATEMODE="2"><PARAM Name="X" Value="-5" Type="i2" Roundtrip="True"/>)"
        R"(</PARAMS></METADATA><ROWDATA/></DATAPACKET>)";
    // Attributes and PARAM children without a member of their own are kept in document order as
    // raw properties, each with a type word and bytes, so a binary packet can be written from
    // them.
    platform::Result<Table> table = parseTable(xml, "params.xml");
    ASSERT_TRUE(table) << table.error();
    const std::vector<RawProperty> expected = {
        {"TABLENAME", 0x00490002, std::string("\x06\0Stamm\0", 8)},
        {"UPDATEMODE", 0x00010004, std::string("\x02\0\0\0", 4)},
        {"X", 0x80010002, std::string("\xFB\xFF", 2)},
    };
    EXPECT_EQ(table->params().extra, expected);
    // A PARAM inside a FIELD is kept on that field in the same form.
    EXPECT_EQ(table->fields()[0].extraProperties,
              (std::vector<RawProperty>{{"ORIGIN", 0x00490002, std::string("\x04\0T.A\0", 6)}}));

    platform::Result<Table> bad = parseTable(
        R"(<DATAPACKET><METADATA><FIELDS/><PARAMS><PARAM Name="X" Value="x" Type="i4"/></PARAMS></METADATA></DATAPACKET>)",
        "params.xml");
    ASSERT_FALSE(bad);
    // A PARAM value that does not parse as its declared type fails the whole packet.
    EXPECT_EQ(bad.error(), "params.xml: PARAMS: PARAM X: 'x' is not a valid i4 value");
}

TEST(XmlPacketReader, RowStateAndChangeLogGiveTheCurrentRows)
{
    const std::string xml =
        R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="Id" fieldtype="i4"/></FIELDS>)"
        R"(<PARAMS CHANGE_LOG="3 1 8 2 0 2"/></METADATA><ROWDATA>)"
        R"(<ROW RowState="1" Id="1"/><ROW RowState="2" Id="2"/><ROW RowState="8" Id="10"/>)"
        R"(</ROWDATA></DATAPACKET>)";
    // Applying the row states and the change log leaves only the current rows, so of three rows
    // only the one with Id 10 remains.
    platform::Result<Table> table = parseTable(xml, "log.xml");
    ASSERT_TRUE(table) << table.error();
    ASSERT_EQ(table->rows().size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(rowOf(table, 0)[0]), 10);
}

TEST(XmlPacketReader, BadPacketsNameFileRowAndField)
{
    // Name allows 3 characters, Nr is a 16-bit integer and Tag a date, so each row case below
    // breaks exactly one of these.
    const std::string head =
        R"(<?xml version="1.0" encoding="UTF-8"?><DATAPACKET><METADATA><FIELDS>)"
        R"(<FIELD attrname="Name" fieldtype="string" WIDTH="3"/><FIELD attrname="Nr" fieldtype="i2"/>)"
        R"(<FIELD attrname="Tag" fieldtype="date"/></FIELDS><PARAMS/></METADATA><ROWDATA>)";
    const std::string tail = "</ROWDATA></DATAPACKET>";
    struct Case {
        std::string xml;
        std::string error;
    };
    // Rows and fields are counted from one.
    const Case cases[] = {
        {head + R"(<ROW Name="abcd"/>)" + tail,
         "bad.xml: row 1: field Name: text of 4 characters is longer than the field's 3"},
        {head + R"(<ROW Name="a"/><ROW Nr="x1"/>)" + tail,
         "bad.xml: row 2: field Nr: 'x1' is not a valid i2 value"},
        {head + R"(<ROW Nr="40000"/>)" + tail,
         "bad.xml: row 1: field Nr: value 40000 is out of range"},
        {head + R"(<ROW Tag="19961331"/>)" + tail,
         "bad.xml: row 1: field Tag: '19961331' is not a valid date value"},
        {head + R"(<ROW Other="1"/>)" + tail, "bad.xml: row 1: attribute Other names no field"},
        {head + R"(<ROW Name="a">)" + tail, "bad.xml: XML error at byte"},
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="nested"/></FIELDS></METADATA></DATAPACKET>)",
         "bad.xml: field 1 'A': nested tables are not supported"},
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="xyz"/></FIELDS></METADATA></DATAPACKET>)",
         "bad.xml: field 1 'A': unknown field type 'xyz'"},
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="i2"/></FIELDS><PARAMS PRIMARY_KEY="2"/></METADATA></DATAPACKET>)",
         "bad.xml: PARAMS PRIMARY_KEY: '2' is not a field number"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET>\xFC</DATAPACKET>",
         "bad.xml: declared UTF-8 but holds bytes that are not UTF-8"},
        {"<RESULT/>", "bad.xml: no DATAPACKET element"},
        // A character reference to a surrogate decodes into bytes that are not UTF-8.
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="N&#xD800;" fieldtype="i2"/></FIELDS></METADATA></DATAPACKET>)",
         "bad.xml: attribute attrname of element FIELD at byte 31 is not valid text"},
        {head + R"(<ROW Name="&#xDFFF;"/>)" + tail,
         "bad.xml: attribute Name of element ROW at byte"},
        // The binary form's limits hold in XML too, so to-binary never writes a file the
        // binary reader refuses.
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="string" WIDTH="4294967295"/></FIELDS></METADATA></DATAPACKET>)",
         "bad.xml: field 1 'A': WIDTH 4294967295 is above 16777215"},
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="bin.hex" WIDTH="70000"/></FIELDS></METADATA></DATAPACKET>)",
         "bad.xml: field 1 'A': WIDTH 70000 is too large"},
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="i2"/></FIELDS><PARAMS><PARAM Name=")" +
             std::string(300, 'P') + R"(" Value="1" Type="i4"/></PARAMS></METADATA></DATAPACKET>)",
         "bad.xml: PARAMS: property name is longer than 255 bytes"},
        // A bytes field keeps its size in the binary type word, where 0 is no type.
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="bin.hex" WIDTH="0"/></FIELDS></METADATA></DATAPACKET>)",
         "bad.xml: field 1 'A': WIDTH 0 is too small for a bytes field"},
        // XML allows an attribute once per element; a second one is never silently dropped.
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="EntsorgungLeckage" fieldtype="bin.hex" SUBTYZE="WideText" fieldtype="string" WIDTH="0"/></FIELDS></METADATA></DATAPACKET>)",
         "bad.xml: field 1 'EntsorgungLeckage': attribute fieldtype appears twice"},
        {head + R"(<ROW Name="a" Nr="1" Name="b"/>)" + tail,
         "bad.xml: row 1: attribute Name appears twice"},
        {head + R"(<ROW RowState="4" Nr="1" RowState="8"/>)" + tail,
         "bad.xml: row 1: attribute RowState appears twice"},
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="i2"/></FIELDS><PARAMS LCID="1031" PRIMARY_KEY="1" LCID="1049"/></METADATA></DATAPACKET>)",
         "bad.xml: PARAMS: attribute LCID appears twice"},
        {R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="i2"><PARAM Name="X" Value="1" Value="2"/></FIELD></FIELDS></METADATA></DATAPACKET>)",
         "bad.xml: field 1: PARAM attribute Value appears twice"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-5\"?><DATAPACKET/>",
         "bad.xml: declared encoding 'ISO-8859-5' is not supported"},
        {head + R"(<ROW Name="&xxe;"/>)" + tail, "bad.xml: unknown entity reference at byte"},
        {R"(<!-- & --><X a="&y;"/>)", "bad.xml: unknown entity reference at byte 16:"},
        {R"(<![CDATA[ &z; ]]><X a="&amp;&y;"/>)", "bad.xml: unknown entity reference at byte 28:"},
    };
    // ASSERT_FALSE leaves the loop at the first case that parses, so later cases are only checked
    // once earlier ones fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        platform::Result<Table> table = parseTable(c.xml, "bad.xml");
        ASSERT_FALSE(table);
        // Only the expected length is compared, so messages may continue with an offset or detail.
        EXPECT_EQ(table.error().substr(0, c.error.size()), c.error);
    }
}

// Attributes may stand in any order and NULLs are left out; each lands in its own field.
TEST(XmlPacketReader, ReadsAttributesInAnyOrder)
{
    const std::string head =
        R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="i4"/>)"
        R"(<FIELD attrname="B" fieldtype="string" WIDTH="10"/><FIELD attrname="C" fieldtype="i4"/>)"
        R"(</FIELDS></METADATA><ROWDATA>)";
    const std::string rows = R"(<ROW A="1" B="b" C="3"/><ROW C="3" A="1"/><ROW B="b"/>)"
                             R"(<ROW C="3" B="b" A="1"/>)";
    platform::Result<Table> table = parseTable(head + rows + "</ROWDATA></DATAPACKET>", "o.xml");
    ASSERT_TRUE(table) << table.error();
    // Builds "value;" for each field, with "-" for null, so a value in the wrong field shows as a
    // shifted position.
    const auto text = [&](std::size_t row) {
        std::string out;
        for (const Value& value : table->rows()[row].values.unpacked())
            out += (isNull(value) ? "-" : toText(value)) + ";";
        return out;
    };
    EXPECT_EQ(text(0), "1;b;3;");
    EXPECT_EQ(text(1), "1;-;3;");
    // A row with only B leaves both integer fields null.
    EXPECT_EQ(text(2), "-;b;-;");
    EXPECT_EQ(text(3), "1;b;3;");

    platform::Result<Table> bad =
        parseTable(head + R"(<ROW A="1" D="4"/></ROWDATA></DATAPACKET>)", "o.xml");
    ASSERT_FALSE(bad);
    // An unknown attribute fails the row even when the others are valid.
    EXPECT_EQ(bad.error(), "o.xml: row 1: attribute D names no field");
}

TEST(XmlPacketReader, NeverLoadsExternalEntities)
{
    const std::string xml =
        R"(<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE d [<!ENTITY x SYSTEM "file:///etc/passwd">]>)"
        R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="string" WIDTH="100"/></FIELDS>)"
        R"(</METADATA><ROWDATA><ROW A="&x;"/></ROWDATA></DATAPACKET>)";
    // The entity declared in the DOCTYPE is not expanded; its reference fails as an unknown
    // entity.
    platform::Result<Table> table = parseTable(xml, "xxe.xml");
    ASSERT_FALSE(table);
    // rfind with start 0 only matches at the beginning, so this is a prefix check.
    EXPECT_EQ(table.error().rfind("xxe.xml: unknown entity reference at byte", 0), 0u)
        << table.error();

    // Escaped ampersands, character references and CDATA stay allowed.
    const std::string plain =
        R"(<?xml version="1.0" encoding="UTF-8"?><!-- a & b --><DATAPACKET><METADATA><FIELDS>)"
        R"(<FIELD attrname="A" fieldtype="string" WIDTH="100"/></FIELDS></METADATA><ROWDATA>)"
        R"(<ROW A="&amp;x; &#228;&#xE4; &lt;&gt;&quot;&apos;"/></ROWDATA></DATAPACKET>)";
    platform::Result<Table> read = parseTable(plain, "plain.xml");
    ASSERT_TRUE(read) << read.error();
    // "&amp;" gives a literal ampersand, so "&x;" stays as text; decimal 228 and hex E4 are the
    // same character; the five predefined entities decode.
    EXPECT_EQ(std::get<std::string>(rowOf(read, 0)[0]), "&x; \u00E4\u00E4 <>\"'");
}

} // namespace
} // namespace platform::dataset
