/*
 * Tests the XML template expander. The fixture writes a template into a per-test temporary
 * directory, loads it and expands it to content, resolving mult repeats and data lookups from
 * maps. The tests check the content and the dumps and exports written from it. Missing string keys
 * come back as "?" plus the key, and every requested key is recorded so tests can check what
 * expansion looked up.
 */
#include "layout/TXmlLayout.h"

#include "platform/file/AtomicFile.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace layout {
namespace {

class TXmlLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name in the directory keep runs and tests from sharing files.
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-xmllayout-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_layout.RessourcenOrdner = m_dir;
        m_layout.OnGetStringValue = [this](const std::string& key) {
            m_keys.push_back(key);
            const auto found = m_values.find(key);
            return found == m_values.end() ? "?" + key : found->second;
        };
        // at throws for a counter name absent from m_counts.
        m_layout.OnGetIntegerValue = [this](const std::string& name) { return m_counts.at(name); };
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // LoadTemplate takes a name relative to RessourcenOrdner; TemplateToContent then builds the
    // content compared below.
    void expand(const std::string& xml)
    {
        ASSERT_TRUE(platform::writeFileAtomically(m_dir / "t.xml", xml));
        ASSERT_TRUE(m_layout.LoadTemplate("t.xml"));
        m_layout.TemplateToContent();
    }

    std::string content() const
    {
        std::ostringstream out;
        // Raw output without a declaration makes the content a single string that can be compared
        // exactly.
        m_layout.ContentXml().save(out, "", pugi::format_raw | pugi::format_no_declaration);
        return out.str();
    }

    std::string file(const std::string& name) const
    {
        auto text = platform::readWholeFile(m_dir / name);
        // A placeholder text instead of an error lets a missing file show up as a plain mismatch.
        return text ? *text : "<unreadable>";
    }

    std::filesystem::path m_dir;
    TXmlLayout m_layout;
    std::map<std::string, std::string> m_values;
    std::map<std::string, int> m_counts;
    std::vector<std::string> m_keys;
};

TEST_F(TXmlLayoutTest, MultRepeatsElementsAndDataResolvesTheCounters)
{
    // mult="i=3" repeats the element three times, "j=zeilen" takes its count, 2, from the integer
    // lookup, and "k=0" drops the element. The mult attribute is removed, and data name_j becomes
    // name_0 and name_1 with the found value as text.
    m_counts["zeilen"] = 2;
    m_values = {{"name_0", "Aceton"}, {"name_1", "Ethanol"}};
    expand(R"(<doc><p mult="i=3">x</p><row mult="j=zeilen" data="name_j"/><none mult="k=0"/></doc>)");
    EXPECT_EQ(content(), "<doc><p>x</p><p>x</p><p>x</p>"
                         "<row data=\"name_0\">Aceton</row><row data=\"name_1\">Ethanol</row></doc>");
}

TEST_F(TXmlLayoutTest, KeyPartsAreReplacedOnlyWhenTheyNameACounterAndStartWithNoDigit)
{
    // In wert_i_j_2_x_i the first part stays, i and j take their values, 2 starts with a digit and
    // x names no counter. In i_i only the second i changes, to 1, the last value of i.
    expand(R"(<doc><a mult="i=2"><b mult="j=2" data="wert_i_j_2_x_i"/></a><c data="i_i"/></doc>)");
    // The first part stays even when it names a counter; the counters keep their last value.
    EXPECT_EQ(m_keys, (std::vector<std::string>{"wert_0_0_2_x_0", "wert_0_1_2_x_0",
                                                "wert_1_0_2_x_1", "wert_1_1_2_x_1", "i_1"}));
}

TEST_F(TXmlLayoutTest, TextAndCdataAreCopiedAndDataValuesAreEscapedInTheDump)
{
    // The value contains markup characters, to show escaping in the content and the unescaped
    // value after rereading the dump.
    m_values = {{"v", "<b>&\"x\"</b>"}};
    expand(R"(<doc class="table">vor<![CDATA[a<b]]><t data="v"/>nach</doc>)");
    ASSERT_TRUE(m_layout.DumpContent(m_dir / "content.xml"));
    pugi::xml_document reread;
    ASSERT_TRUE(reread.load_file((m_dir / "content.xml").c_str()));
    EXPECT_STREQ(reread.child("doc").child("t").text().get(), "<b>&\"x\"</b>");
    EXPECT_STREQ(reread.child("doc").attribute("class").value(), "table");
    EXPECT_EQ(content(), "<doc class=\"table\">vor<![CDATA[a<b]]><t data=\"v\">&lt;b&gt;&amp;\"x\"&lt;/b&gt;</t>nach</doc>");

    ASSERT_TRUE(m_layout.DumpTemplate(m_dir / "template.xml"));
    EXPECT_NE(file("template.xml").find("<t data=\"v\" />"), std::string::npos);
}

TEST_F(TXmlLayoutTest, LoadTemplateRefusesPathsMissingFilesAndMalformedXml)
{
    ASSERT_TRUE(platform::writeFileAtomically(m_dir / "bad.xml", "<doc><p></doc>"));
    // A parent path, a subdirectory, an empty name, "..", a missing file and malformed XML each
    // fail, and the error quotes the name.
    for (const char* name : {"../t.xml", "sub/t.xml", "", "..", "missing.xml", "bad.xml"}) {
        const core::Status status = m_layout.LoadTemplate(name);
        ASSERT_FALSE(status) << name;
        EXPECT_NE(status.error().find(std::string("\"") + name + "\""), std::string::npos)
            << status.error();
    }
}

TEST_F(TXmlLayoutTest, ExternalEntitiesAreNeverLoaded)
{
    // The DOCTYPE declares an entity pointing at a file; its text must not appear in the content.
    ASSERT_TRUE(platform::writeFileAtomically(m_dir / "secret.txt", "GEHEIM"));
    const std::string xml = "<!DOCTYPE doc [<!ENTITY e SYSTEM \"file://" +
                            (m_dir / "secret.txt").string() + "\">]><doc><p>&e;</p></doc>";
    expand(xml);
    EXPECT_EQ(content().find("GEHEIM"), std::string::npos) << content();
}

TEST_F(TXmlLayoutTest, HtmlExportMakesTablesOfZonesAndEscapesEveryValue)
{
    // A table zone becomes a table with one tr per row. The row's own value becomes its first td,
    // each cell another td, and free text becomes p; values and the title made from the file name
    // are escaped.
    m_values = {{"zelle_0", "a<b"}, {"zelle_1", "c&d"}, {"r_0", "1"}, {"r_1", "2"}};
    expand(R"(<doc>Titel<zone class="table"><row mult="i=2" data="r_i"><cell data="zelle_i"/></row></zone><zone>frei</zone></doc>)");
    ASSERT_TRUE(m_layout.ExportHtml(m_dir / "export<1>.html"));
    EXPECT_EQ(file("export<1>.html"),
              "<html>\n<head>\n<title>" + (m_dir / "export&lt;1&gt;.html").string() +
                  "</title>\n"
                  "<link rel=\"stylesheet\" type=\"text/css\" href=\"taviroexport.css\" />\n"
                  "</head>\n<body>\n<p>Titel</p>\n<table>\n"
                  "<tr data=\"r_0\">\n<td>\n<p>1</p>\n</td>\n<td>\n<p>a&lt;b</p>\n</td>\n</tr>\n"
                  "<tr data=\"r_1\">\n<td>\n<p>2</p>\n</td>\n<td>\n<p>c&amp;d</p>\n</td>\n</tr>\n"
                  "</table>\n<p>frei</p>\n</body>\n</html>\n");
}

TEST_F(TXmlLayoutTest, CsvExportWritesRowsWithTabsAndQuotesCellsThatWouldBreakThem)
{
    // Cells are separated by tabs and rows by newlines. A cell holding a tab, quote or newline is
    // quoted with inner quotes doubled, so "x" and newline z become """x""" then newline z inside
    // quotes.
    m_values = {{"a_0", "Aceton"}, {"b_0", "67-64-1"}, {"a_1", "tab\there"}, {"b_1", "\"x\"\nz"}};
    expand(R"(<doc>Liste<zone class="table"><row mult="i=2"><c data="a_i"/><c data="b_i"/></row></zone>Ende</doc>)");
    ASSERT_TRUE(m_layout.ExportCsv(m_dir / "export.txt"));
    EXPECT_EQ(file("export.txt"),
              "Liste \nAceton\t67-64-1\n\"tab\there\"\t\"\"\"x\"\"\nz\"\n\nEnde ");
}

TEST_F(TXmlLayoutTest, DumpNodesWritesOneIndentedLinePerNode)
{
    // Each nesting level indents by three spaces; the comment node gives no line.
    expand(R"(<doc><p a="1">x<!--n--></p><q/></doc>)");
    ASSERT_TRUE(TXmlLayout::DumpNodes(m_layout.ContentXml().document_element(), m_dir / "n.txt"));
    EXPECT_EQ(file("n.txt"), "ELEMENT doc\n   ELEMENT p\n      #text x\n   ELEMENT q\n");
}

} // namespace
} // namespace layout
