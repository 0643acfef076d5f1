/*
 * Tests the reading and editing side of TXmlTabelle. IstXmlTabelle recognises table text by its
 * start and length, and SetXML parses the table element's attributes and rows. Text that is no
 * table is kept as one cell, which XML() gives back. Cells are addressed by column and row from 0,
 * with spanning cells resolved by GetIndexForCol. SetColCount, SetRowCount and SetCells grow plain
 * text into a table and shrink it back, and round trips through XML() check CDATA splitting,
 * nested content and DOCTYPE entities.
 */
#include "layout/TXmlTabelle.h"

#include "core/XmlTabellenText.h"
#include "layout/tests/FakeOutput.h"
#include "layout/tests/XmlTabelleTestSupport.h"

#include <gtest/gtest.h>

namespace layout::test {
namespace {

std::string wiederholt(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

TEST(IstXmlTabelle, NeedsFiftyNineCharactersStartingWithTheDeclarationMark)
{
    const std::string start = "<?" + std::string(56, 'x'); // 58 characters
    struct Case {
        std::string text;
        bool table;
    };
    // Only the start "<?" and the length decide: "x?" and "<x" fail however long the text is, and
    // 58 units fail where 59 pass.
    const Case cases[] = {
        {start, false},
        {start + "y", true},
        {"x?" + std::string(60, 'x'), false},
        {"<" + std::string(60, 'x'), false},
        {"", false},
        // 58 UTF-16 units in 114 bytes: counted as characters, not bytes.
        {"<?" + wiederholt("\xC3\xA4", 56), false},
        // A character outside the BMP is a surrogate pair: two units.
        {"<?" + std::string(55, 'x') + "\xF0\x9F\x98\x80", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TXmlTabelle::IstXmlTabelle(c.text), c.table);
    }
}

TEST(TXmlTabelle, ReadsTableAttributesWithTheirDefaults)
{
    struct Case {
        std::string attribute;
        int rahmen, cols;
    };
    // Missing attributes give border 0 and one column. Values that are not plain integers ("1.5",
    // " 1", "2x") fall back to those defaults, while a negative border is read as given.
    const Case cases[] = {
        {"", 0, 1},
        {R"(border="2" cols="3" space="0")", 2, 3},
        {R"(border="1.5" cols="zwei")", 0, 1},
        {R"(border=" 1" cols="2x")", 0, 1},
        {R"(border="-1" cols="4")", -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        TXmlTabelle table;
        table.SetXML(tabelle(c.attribute, "\r\n  " + zeile("row", {"a"}) + "\r\n  " +
                                              zeile("header", {"b"}) + "\r\n"));
        EXPECT_TRUE(table.IstTabelle());
        EXPECT_EQ(table.Rahmen(), c.rahmen);
        EXPECT_EQ(table.ColCount(), c.cols);
        EXPECT_EQ(table.RowCount(), 2); // the whitespace between rows is no row
    }
}

TEST(TXmlTabelle, TextsThatAreNoTableAreHeldAsOneCellAndGivenBack)
{
    LogCapture log;
    struct Case {
        std::string name, text;
        bool logged;
        bool givenBack = true;
    };
    // Text that fails to parse, or that asks for no columns or too many, logs one error; the
    // others are held as text without a message. All cases leave IstTabelle false, and all but the
    // table without rows give XML() back unchanged.
    const Case cases[] = {
        {"plain text", "abc", false},
        {"empty", "", false},
        {"other document element", kDeklaration + "<list><row>" + zelle("a") + "</row></list>",
         false},
        {"table without rows", tabelle(R"(border="1" cols="1")", ""), false, false},
        {"not well-formed", tabelle("", "<row>" + zelle("a") + "</rows>"), true},
        {"no columns", tabelle(R"(cols="0")", zeile("row", {"a"})), true},
        {"too many columns", tabelle(R"(cols="2147483647")", zeile("row", {"a"})), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->entries.clear();
        TXmlTabelle table;
        table.SetXML(c.text);
        EXPECT_FALSE(table.IstTabelle());
        if (c.givenBack) {
            EXPECT_EQ(table.XML(), c.text);
        }
        ASSERT_EQ(log->entries.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(log->entries[0].first, core::TMessageId::msgError);
        }

        FakeOutput out;
        table.Berechnen(out, 0, 1, 0, 2, 3, 400);
        // Such text is not printed as a table: even after Berechnen, Drucken answers -1 and draws
        // nothing.
        EXPECT_EQ(table.Drucken(out, 0, 1, 2, 1, -1), -1);
        EXPECT_TRUE(out.trace.empty());
    }
}

TEST(TXmlTabelle, MalformedTextNamesWhereTheParserStopped)
{
    LogCapture log;
    TXmlTabelle table;
    const std::string text = tabelle("", "<row>" + zelle("a") + "</rows>");
    table.SetXML(text);
    ASSERT_EQ(log->entries.size(), 1u);
    // The message names the byte where parsing stopped, and the unparsed text is still kept whole.
    EXPECT_NE(log->entries[0].second.find("not well-formed at byte"), std::string::npos)
        << log->entries[0].second;
    EXPECT_EQ(table.XML(), text);
}

TEST(TXmlTabelle, CellTextsSplitAroundTheCdataEndSurviveRoundTrips)
{
    const std::string lang(100000, 'l');
    const std::string text = "a]]>b\r\n]]>\r\n" + lang + "\r\nx < y & z";
    TXmlTabelle table;
    // The built table has two columns with the first left empty and one row per line of the text.
    // Its second column holds lines containing the CDATA end "]]>" and a 100000-character line.
    table.SetXML(core::TextAlsXmlTabelle(text, true, false));
    ASSERT_TRUE(table.IstTabelle());
    ASSERT_EQ(table.RowCount(), 4);
    ASSERT_EQ(table.ColCount(), 2);
    const std::string expected[] = {"a]]>b", "]]>", lang, "x < y & z"};
    // The second pass reads back what XML() wrote after the first, so the cells must survive
    // writing and parsing again.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(table.GetCells(0, r).value(), "");
            EXPECT_EQ(table.GetCells(1, r).value(), expected[r]);
        }
        table.SetXML(table.XML());
    }
}

TEST(TXmlTabelle, GetIndexForColWalksTheSpans)
{
    TXmlTabelle table;
    table.SetXML(tabelle(R"(cols="5")",
                         "<row>" + zelle("a", 2) + zelle("b") +
                             R"(<text colspan="x">c</text><text colspan="0">d</text>)" + "</row>"));
    struct Case {
        int col, index, span;
    };
    // Cell a spans columns 0 and 1, so column 1 answers the same cell index 0 with span 0, marking
    // it as covered. The colspan values "x" and "0" each count as one column, so c and d land at
    // columns 3 and 4.
    constexpr Case cases[] = {{0, 0, 2}, {1, 0, 0}, {2, 1, 1}, {3, 2, 1}, {4, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        const auto cell = table.GetIndexForCol(c.col, 0);
        ASSERT_TRUE(cell.ok()) << cell.error();
        EXPECT_EQ(cell->index, c.index);
        EXPECT_EQ(cell->span, c.span);
    }
    // A covered column reads as empty text rather than as the spanning cell's text.
    EXPECT_EQ(table.GetCells(1, 0).value(), "");
    EXPECT_EQ(table.GetCells(2, 0).value(), "b");
    // Column 5 is past the five columns, and rows 1 and -1 are outside the one row; SetCells on
    // row 3 fails in the same way.
    EXPECT_EQ(table.GetIndexForCol(5, 0).error(), "TXmlTabelle.GetCells: ColCount falsch.");
    EXPECT_EQ(table.GetIndexForCol(0, 1).error(), "TXmlTabelle.GetCells: RowCount falsch.");
    EXPECT_EQ(table.GetIndexForCol(0, -1).error(), "TXmlTabelle.GetCells: RowCount falsch.");
    EXPECT_FALSE(table.SetCells(0, 3, "x").ok());
}

TEST(TXmlTabelle, GrowsFromPlainTextIntoATable)
{
    TXmlTabelle table;
    table.SetXML("abc");
    EXPECT_EQ(table.XML(), "abc");

    // Growing to 2 by 3 keeps "abc" as cell (0, 0), and the written table records its new column
    // count.
    table.SetColCount(2);
    table.SetRowCount(3);
    ASSERT_TRUE(table.SetCells(1, 2, "x]]>y").ok());
    const std::string xml = table.XML();
    EXPECT_NE(xml.find(R"(cols="2")"), std::string::npos) << xml;

    TXmlTabelle reread;
    reread.SetXML(xml);
    ASSERT_TRUE(reread.IstTabelle());
    EXPECT_EQ(reread.RowCount(), 3);
    EXPECT_EQ(reread.GetCells(0, 0).value(), "abc");
    EXPECT_EQ(reread.GetCells(1, 2).value(), "x]]>y");

    // Shrinking back to one cell makes XML() answer the plain text again instead of a table.
    reread.SetColCount(1);
    reread.SetRowCount(1);
    EXPECT_EQ(reread.XML(), "abc");
}

TEST(TXmlTabelle, ReadsNestedCellContentAsOneText)
{
    TXmlTabelle table;
    // Text, CDATA and the text of nested elements are joined in document order. The empty <row/>
    // has no cells, so reading its column 0 reports a bad column.
    table.SetXML(tabelle("", "<row><text>a<![CDATA[b]]><i>c<b>d</b></i>e</text></row><row/>"));
    EXPECT_EQ(table.GetCells(0, 0).value(), "abcde");
    EXPECT_EQ(table.GetCells(0, 1).error(), "TXmlTabelle.GetCells: ColCount falsch.");
}

TEST(TXmlTabelle, NeverExpandsEntitiesDeclaredInADoctype)
{
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>)"
                             R"(<!DOCTYPE table [<!ENTITY e SYSTEM "file:///etc/passwd">)"
                             R"(<!ENTITY i "inner">]>)"
                             R"(<table><row><text>&e;&i;&amp;</text></row></table>)";
    TXmlTabelle table;
    table.SetXML(text);
    ASSERT_TRUE(table.IstTabelle());
    // Entity references declared in the DOCTYPE stay as written; only the predefined &amp; is
    // replaced.
    EXPECT_EQ(table.GetCells(0, 0).value(), "&e;&i;&");
}

} // namespace
} // namespace layout::test
