/*
 * Tests the column width calculation of XML tables against a fake output whose characters measure
 * 10 pixels each. Berechnen takes the left, middle and right positions, with the other three
 * arguments unchanged across these tests. It fills Layout() with natural widths br, minimum widths
 * brmin, the table's left edge, the right edge afterwards and the gap hspace. The cases vary
 * frame, minimum rows, overlong words and spanning cells. Further tests cover the overhang
 * message, measuring twice, widths shared by several tables and a row with too few cells.
 */
#include "layout/TXmlTabelle.h"

#include "core/Debug.h"
#include "layout/tests/FakeOutput.h"
#include "layout/tests/XmlTabelleTestSupport.h"

#include <gtest/gtest.h>

namespace layout::test {
namespace {

// Every character is 10 pixels wide, so the column gap (two blanks) is 20 and
// 1 mm is 4 pixels.
TEST(TXmlTabelleBerechnen, ColumnWidths)
{
    // Each case gives the table attribute and rows, the left, middle and right inputs, and the
    // expected br, brmin, left edge and right edge after measuring.
    struct Case {
        std::string name, attribute, zeilen;
        int links, mitte, rechts;
        std::vector<int> br, brmin;
        int tabelleLinks, rechtsDanach;
    };
    // clang-format off
    const Case cases[] = {
        {"one column moves the right edge to the label end", "", zeile("row", {"abc"}), 0, 0,
         1000, {30}, {30}, 0, 30},
        {"without a frame the right edge moves left", R"(cols="2")",
         zeile("row", {"ab", "cdef"}) + zeile("row", {"abcd", "e"}), 0, 850, 1000, {40, 40},
         {40, 40}, 850, 950},
        {"with a frame the spare is spread from the left", R"(cols="2" border="1")",
         zeile("row", {"ab", "cdef"}) + zeile("row", {"abcd", "e"}), 0, 850, 1000, {61, 61},
         {40, 40}, 850, 1000},
        {"too wide: the wide column shrinks", R"(cols="2")",
         zeile("row", {"aaaaaaaaaa bbbbbbbbbb", "cc"}), 0, 0, 200, {160, 20}, {100, 20}, 0, 200},
        {"a minimum row holds its column while the other one shrinks", R"(cols="2")",
         zeile("minimum", {"x", "mmmmmmmmmm"}) + zeile("row", {"aaaa aaaa aaaa aaaa", "b"}), 0, 0,
         200, {80, 100}, {40, 100}, 0, 200},
        {"a word as wide as the available width raises no minimum", "",
         zeile("row", {"wwwwwwwwww"}) + zeile("row", {"ab"}), 0, 0, 100, {100}, {20}, 0, 100},
        {"a narrower word does", "", zeile("row", {"wwwwwwwwww"}) + zeile("row", {"ab"}), 0, 0,
         101, {100}, {100}, 0, 100},
        {"cells spanning columns are not measured", R"(cols="2")",
         "<row>" + zelle("wwwwwwwwww", 2) + "</row>" + zeile("row", {"a", "b"}), 0, 1000, 1000,
         {10, 10}, {10, 10}, 960, 1000},
        {"columns without a measured cell", R"(cols="2")", "<row>" + zelle("abc", 2) + "</row>",
         0, 1000, 1000, {0, 0}, {0, 0}, 980, 1000},
        {"words too wide together: the widest come down to a level where all fit", R"(cols="3")",
         zeile("row", {"aaaaaaaaaa", "bbbbbbbbbbbb", "cc"}), 0, 0, 250, {95, 95, 20},
         {95, 95, 20}, 0, 250},
        {"words too wide together never lower a minimum row's width", R"(cols="2")",
         zeile("minimum", {"mmmmmmmmmm", ""}) + zeile("row", {"mmmmmmmmmm", "bbbbbbbbb"}), 0, 0,
         200, {100, 80}, {100, 80}, 0, 200},
        {"other rows count for words but not for natural widths", "",
         zeile("row", {"ab"}) + zeile("note", {"abcdef"}), 0, 0, 1000, {60}, {60}, 0, 60},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TXmlTabelle table;
        table.SetXML(tabelle(c.attribute, c.zeilen));
        ASSERT_TRUE(table.IstTabelle());
        FakeOutput out;
        // "without a frame": both columns are 4 characters at most, so 40 each; from left edge 850
        // that is 850 + 40 + 20 + 40 = 950. "too wide": of 200, the gap and "cc" leave 160 for
        // column one, whose longest word gives brmin 100. With three columns in 250, the gaps and
        // "cc" leave 190, split as 95 and 95.
        table.Berechnen(out, c.links, 1, c.mitte, 2, 3, c.rechts);
        EXPECT_EQ(table.Layout().br, c.br);
        EXPECT_EQ(table.Layout().brmin, c.brmin);
        EXPECT_EQ(table.Layout().TabelleLinks, c.tabelleLinks);
        EXPECT_EQ(table.Layout().rechts, c.rechtsDanach);
        EXPECT_EQ(table.Layout().hspace, 20);
    }
}

TEST(TXmlTabelleBerechnen, MinimumsThatDoNotFitOverhangAndSayByHowMuch)
{
    std::vector<std::string> debug;
    // Captures debug lines; the sink is reset right after measuring so assertions see only this
    // calculation's output.
    core::setDebugSink([&debug](std::string_view line) { debug.emplace_back(line); });
    TXmlTabelle table;
    // A minimum row's widths are kept even when they cannot fit.
    table.SetXML(tabelle(R"(cols="2")", zeile("minimum", {"aaa", "bbbbbbb"}) +
                                            zeile("row", {"aaa aaa aaa", "bbbbbbb"}) +
                                            zeile("row", {"a", ""})));
    FakeOutput out;
    table.Berechnen(out, 0, 1, 0, 2, 3, 100);
    core::setDebugSink({});

    EXPECT_EQ(table.Layout().br, (std::vector<int>{31, 70}));
    EXPECT_EQ(debug,
              (std::vector<std::string>{"TABELLE RAGT ÜBER: Überhang 100, SummeUeberMinimum 80"}));
}

TEST(TXmlTabelleBerechnen, MeasuringAgainGivesTheSameLayout)
{
    LogCapture log;
    TXmlTabelle table;
    table.SetXML(tabelle(R"(cols="2")", zeile("minimum", {"x", "mmmmmmmmmm"}) +
                                            zeile("row", {"aaaa aaaa aaaa aaaa", "b"})));
    FakeOutput out;
    table.Berechnen(out, 0, 1, 0, 2, 3, 200);
    const TXmlTabelleLayout first = table.Layout();
    // Measuring the same table again must reproduce every width array and the sum.
    table.Berechnen(out, 0, 1, 0, 2, 3, 200);
    EXPECT_EQ(table.Layout().br, first.br);
    EXPECT_EQ(table.Layout().brmin, first.brmin);
    EXPECT_EQ(table.Layout().brmax, first.brmax);
    EXPECT_EQ(table.Layout().ln, first.ln);
    EXPECT_EQ(table.Layout().Summe, first.Summe);
    EXPECT_EQ(log->kontexte, (std::vector<std::string>{"", ""}));
}

TEST(TXmlTabelleBerechnen, MultiBerechnenSharesWidthsAndKeepsTheTable)
{
    const std::string einzeln = tabelle(R"(border="1")", zeile("row", {"eins"}));
    TXmlTabelle table;
    table.SetXML(einzeln);
    // A single-cell table reads back as its cell text.
    ASSERT_EQ(table.XML(), "eins"); // one cell reads as its text

    FakeOutput out;
    // The widths come from the given tables together: column one's widest text is "aaaa" (40),
    // column two's is "dddddd" (60). The table keeps its own XML, frame and cell.
    table.MultiBerechnen(out, 0, 1, 1000, 2, 3, 1000,
                         {tabelle(R"(cols="2")", zeile("row", {"aaaa", "b"})),
                          tabelle(R"(cols="2")", zeile("row", {"c", "dddddd"}))});
    EXPECT_EQ(table.Layout().br, (std::vector<int>{40, 60}));
    EXPECT_TRUE(table.IstTabelle());
    EXPECT_EQ(table.Rahmen(), 1);
    EXPECT_EQ(table.GetCells(0, 0).value(), "eins");
}

TEST(TXmlTabelleBerechnen, ShortRowsAreLoggedWithTheirIndexAndSkipped)
{
    LogCapture log;
    TXmlTabelle table;
    // The second row has one cell for two columns; the log names it by its zero-based index 1 with
    // msgStop.
    table.SetXML(tabelle(R"(cols="2")", zeile("row", {"ab", "cd"}) + zeile("row", {"abcdef"})));
    FakeOutput out;
    table.Berechnen(out, 0, 1, 1000, 2, 3, 1000);
    EXPECT_EQ(table.Layout().br, (std::vector<int>{60, 20}));
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].first, core::TMessageId::msgStop);
    EXPECT_EQ(log->entries[0].second, "Tabellen-Spaltenzahl in Zeile 1 fehlerhaft!");
}

} // namespace
} // namespace layout::test
