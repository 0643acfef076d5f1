#include "core/XmlTabellenText.h"

#include <gtest/gtest.h>

namespace {

const std::string kHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>)";
const std::string kCell = R"(<text type="content"><![CDATA[)";
const std::string kEnd = "]]></text>";

std::string row1(const std::string& text)
{
    return "<row>" + kCell + text + kEnd + "</row>";
}
std::string row2(const std::string& text)
{
    return "<row>" + kCell + kEnd + kCell + text + kEnd + "</row>";
}

TEST(TextAlsXmlTabelleTest, EveryLineBecomesOneRow)
{
    const std::string table1 = kHead + R"(<table border="0" cols="1" space="0">)";
    const std::string table2 = kHead + R"(<table border="0" cols="2" space="0">)";
    struct Case {
        std::string text;
        bool twoColumns, keepBlank;
        std::string expected;
    };
    const Case cases[] = {
        {"A\r\nB", false, false, table1 + row1("A") + row1("B") + "</table>"},
        {"A\r\nB", true, false, table2 + row2("A") + row2("B") + "</table>"},
        {"", false, false, table1 + row1("") + "</table>"},
        {"A\r\n\r\nB", false, false, table1 + row1("A") + row1("B") + "</table>"},
        {"A\r\n\r\nB", false, true, table1 + row1("A") + row1("  ") + row1("B") + "</table>"},
        // Of three breaks in a row only the first pair is joined.
        {"A\r\n\r\n\r\nB", false, false, table1 + row1("A") + row1("") + row1("B") + "</table>"},
        {"x < y & z", false, false, table1 + row1("x < y & z") + "</table>"},
        {"a]]>b", false, false, table1 + row1("a]]]]><![CDATA[>b") + "</table>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::TextAlsXmlTabelle(c.text, c.twoColumns, c.keepBlank), c.expected);
    }
}

TEST(TextAlsXmlTabelleTest, XmlTextIsReturnedUnchanged)
{
    const std::string xml = kHead + "<table/>\r\n";
    EXPECT_EQ(core::TextAlsXmlTabelle(xml, true, true), xml);
}

} // namespace
