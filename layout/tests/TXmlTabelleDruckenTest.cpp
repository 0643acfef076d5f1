/*
 * Tests how TXmlTabelle::Drucken lays measured rows onto a FakeOutput, whose trace lines record
 * each text, rule, rectangle, title and page request with its position, font and width. Every test
 * builds table text with tabelle, zeile and zelle, reads it with SetXML, and measures it with
 * Berechnen (mostly through messen) before printing, since the printed positions come from that
 * measurement. Printing an unmeasured table only logs an error. Rows are counted from 1, and
 * Drucken takes a first row and an end row and answers the row to go on with. seitenweise feeds
 * that answer back page after page.
 */
#include "layout/TXmlTabelle.h"

#include "layout/tests/FakeOutput.h"
#include "layout/tests/XmlTabelleTestSupport.h"

#include "testsupport/Golden.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace layout::test {
namespace {

// Pen and brush handed to Drucken; they reappear in the trace as "p7" and "b8", which ties each
// rule and frame to the call that drew it.
constexpr int kPen = 7;
constexpr int kBrush = 8;

// Measures between 0 and 400 with the label end at AMitte: title font 1,
// header font 2, content font 3, continuation rows in font 4.
void messen(TXmlTabelle& table, FakeOutput& out, int mitte = 0)
{
    // The title, header, content and continuation fonts 1 to 4 are what the traces show as f1 to
    // f4.
    table.Berechnen(out, 0, 1, mitte, 2, 3, 400, 4);
}

// Prints page after page as the engine does, each call going on with the row
// the last one returned; answers the returned rows.
std::vector<int> seitenweise(TXmlTabelle& table, FakeOutput& out)
{
    std::vector<int> results;
    int ab = 1;
    // At most 20 calls, so a table whose answer never moves on still ends the loop.
    while (results.size() < 20) {
        const int result = table.Drucken(out, 0, kPen, kBrush, ab, -1);
        results.push_back(result);
        // Zero or less, or a row past the last one, means nothing is left: stoffTabelle(20) has 22
        // rows, so its final answer 23 ends the loop.
        if (result <= 0 || result > table.RowCount())
            break;
        // Moves the fake output to its next page before printing on from the returned row.
        out.nextPage();
        ab = result;
    }
    return results;
}

// Ends every line with a newline, so the golden-file comparison and substring searches see whole
// lines.
std::string lines(const std::vector<std::string>& trace)
{
    std::string text;
    for (const std::string& line : trace)
        text += line + "\n";
    return text;
}

std::filesystem::path expectedFile(const std::string& name)
{
    return testsupport::sourceDir() / "layout/tests/expected" / name;
}

// Two header rows, the second holding only a unit, then `records` rows named with two-digit
// numbers: records 20 gives S01 to S20 and 22 rows in all, in a framed two-column table.
std::string stoffTabelle(int records)
{
    std::string zeilen = zeile("header", {"Stoff", "Anteil"}) + zeile("header", {"", "%"});
    for (int i = 1; i <= records; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        zeilen += zeile("row", {"S" + n, n});
    }
    return tabelle(R"(border="1" cols="2")", zeilen);
}

TEST(TXmlTabelleDrucken, RepeatsTheHeaderRowsAndFramesEveryPage)
{
    LogCapture log;
    TXmlTabelle table;
    table.SetXML(stoffTabelle(20));
    FakeOutput out(260);
    messen(table, out);

    // With the footer at 260 the first page stops before row 11 and the second before row 19. The
    // last answer 23 is one past the 22 rows, and only the two breaks between the three pages
    // request a new page. The golden file holds the whole trace with the repeated header rows and
    // frames.
    EXPECT_EQ(seitenweise(table, out), (std::vector<int>{11, 19, 23}));
    EXPECT_EQ(out.newPageRequests, 2);
    EXPECT_TRUE(testsupport::matchesExpectedFile(lines(out.trace),
                                                 expectedFile("xmltabelle-drei-seiten.txt")));
    EXPECT_TRUE(log->entries.empty());
}

// Rows of a two-column table without border or gap: every row is 20 pixels high.
std::string satzTabelle(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::string zeilen;
    for (const auto& [first, second] : rows)
        zeilen += zeile("row", {first, second});
    return tabelle(R"(cols="2" space="0")", zeilen);
}

// Collects the trace lines of one page, reading each line that starts with "page " as the number
// of the page whose lines follow; lines before the first such marker count as page 1.
std::vector<std::string> pageOf(const std::vector<std::string>& trace, int page)
{
    std::vector<std::string> result;
    int current = 1;
    for (const std::string& line : trace) {
        if (line.rfind("page ", 0) == 0)
            current = std::stoi(line.substr(5));
        else if (current == page)
            result.push_back(line);
    }
    return result;
}

TEST(TXmlTabelleDrucken, AnInterruptedRecordStartsAgainOnTheNextPage)
{
    LogCapture log;
    TXmlTabelle table;
    // A row with an empty first cell goes on with the record above, so the records are A (row 1),
    // B (rows 2 to 4) and C (row 5).
    table.SetXML(satzTabelle({{"A", "a1"}, {"B", "b1"}, {"", "b2"}, {"", "b3"}, {"C", "c1"}}));
    FakeOutput out(70);
    messen(table, out, 400);

    // With the footer at 70, record B does not end on page 1, so page 2 starts again at row 2. On
    // page 2, C runs over the footer and is still printed, and the answer 5 has it printed again
    // on page 3, which ends with 6. The continuation rows b2 and b3 use font f4.
    EXPECT_EQ(seitenweise(table, out), (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(pageOf(out.trace, 2),
              (std::vector<std::string>{R"(text 350,0 f3 w10 "B")", R"(text 380,0 f3 w20 "b1")",
                                        R"(text 380,20 f4 w20 "b2")", R"(text 380,40 f4 w20 "b3")",
                                        R"(text 350,60 f3 w10 "C")", R"(text 380,60 f3 w20 "c1")",
                                        "new page requested"}));
    EXPECT_TRUE(log->entries.empty());
}

TEST(TXmlTabelleDrucken, ARecordTallerThanThePageGoesOnWithTheRowThatDidNotFit)
{
    struct Case {
        int footer;
        std::vector<int> results;
        std::size_t warnings;
        long xPrinted;
    };
    // Worked cases for one record of four 20-pixel rows. Footer 50: page 1 prints A, x and y; y
    // runs over, so page 2 starts at row 3 and ends with 5, and x is printed once. Footer 30:
    // every page takes two rows and the second runs over, so pages start at rows 1, 2, 3 and 4.
    // Each of the first three pages warns, and x, which overran page 1, is printed again on page
    // 2.
    const Case cases[] = {
        {50, {3, 5}, 1, 1},
        {30, {2, 3, 4, 5}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footer);
        LogCapture log;
        TXmlTabelle table;
        table.SetXML(satzTabelle({{"A", "a"}, {"", "x"}, {"", "y"}, {"", "z"}}));
        FakeOutput out(c.footer);
        messen(table, out, 400);

        EXPECT_EQ(seitenweise(table, out), c.results);
        ASSERT_EQ(log->entries.size(), c.warnings);
        EXPECT_EQ(log->entries[0].first, core::TMessageId::msgWarning);
        EXPECT_EQ(log->entries[0].second, "Layoutfehler in Tabelle - möglicherweise fehlen Daten!");
        // A row that fitted on its page is not printed again; one that ran
        // over the footer is.
        const auto xPrinted = std::count_if(out.trace.begin(), out.trace.end(), [](const auto& l) {
            // Only continuation rows use font 4 and only one row reads "x", so each match is one
            // print of that row.
            return l.ends_with(R"(f4 w10 "x")");
        });
        EXPECT_EQ(xPrinted, c.xPrinted);
    }
}

TEST(TXmlTabelleDrucken, PrintsTheRowsAskedFor)
{
    struct Case {
        int ab, bis;
        std::vector<std::string> printed;
        int result;
        int newPages;
    };
    // ab is the first row and bis the row to stop before. A bis of 0 or -1, or one below ab as in
    // {4, 2}, prints to the end. An ab past the table prints nothing and is answered unchanged.
    const Case cases[] = {
        {1, -1, {"A", "B", "C", "D", "E"}, 6, 0},
        {1, 0, {"A", "B", "C", "D", "E"}, 6, 0},
        {2, 4, {"B", "C"}, 4, 0},
        {4, 2, {"D", "E"}, 6, 0},
        {6, -1, {}, 6, 0},
        // The answer is one past the last row asked for, here beyond the table.
        {3, 99, {"C", "D", "E"}, 99, 0},
        // Without paging a short page does not stop the table.
        {0, -1, {"A", "B", "C", "D", "E"}, 6, 0},
        {1, -1, {"A", "B", "C"}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ab) + " to " + std::to_string(c.bis));
        TXmlTabelle table;
        table.SetXML(satzTabelle({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}}));
        // Only the paging case and the ab 0 case get the short page of 50; the others get a page
        // tall enough for all five rows.
        FakeOutput out(c.newPages > 0 || c.ab == 0 ? 50 : 1000);
        messen(table, out, 400);

        EXPECT_EQ(table.Drucken(out, 0, kPen, kBrush, c.ab, c.bis), c.result);
        std::vector<std::string> printed;
        for (const std::string& line : out.trace) {
            // First-column texts are drawn at x 360 and end in a quoted letter, so the second-last
            // character is the record's letter.
            if (line.rfind("text 360,", 0) == 0)
                printed.push_back(line.substr(line.size() - 2, 1));
        }
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(out.newPageRequests, c.newPages);
    }
}

TEST(TXmlTabelleDrucken, RowKindsDecideWhatIsPrintedAndInWhichFont)
{
    TXmlTabelle table;
    table.SetXML(
        tabelle(R"(border="1" space="0")", zeile("minimum", {"mmm"}) + zeile("header", {"H"}) +
                                               zeile("row", {"A"}) + zeile("header", {"H2"}) +
                                               zeile("minimum", {"MMM"}) + zeile("note", {""})));
    FakeOutput out;
    table.Berechnen(out, 0, 1, 400, 2, 3, 400, 4);
    // Checking the measured width first means the positions below are read against a single column
    // 30 pixels wide.
    ASSERT_EQ(table.Layout().br, (std::vector<int>{30}));

    // Six rows answer 7. The expected trace shows that the leading minimum row and the empty note
    // row draw nothing, and header rows draw in font 2 with a rule under them. A later minimum row
    // draws in the content font, and the frame rectangle comes after all rows.
    EXPECT_EQ(table.Drucken(out, 0, kPen, kBrush, 1, -1), 7);
    EXPECT_EQ(out.trace,
              (std::vector<std::string>{R"(text 366,8 f2 w30 "H")", "line 362,28 400,28 p7",
                                        R"(text 366,32 f3 w30 "A")", R"(text 366,52 f2 w30 "H2")",
                                        "line 362,76 400,76 p7", R"(text 366,80 f3 w30 "MMM")",
                                        "rect 362,4 400,104 p7 b8"}));
}

TEST(TXmlTabelleDrucken, ASpanningCellCoversItsColumnsAndTheGapBetween)
{
    TXmlTabelle table;
    table.SetXML(tabelle(R"(cols="3" space="0")", "<row>" + zelle("AAAA", 2) + zelle("b") +
                                                      "</row>" + zeile("row", {"a", "bb", "c"})));
    FakeOutput out;
    table.Berechnen(out, 0, 1, 1000, 2, 3, 1000);
    // The gap between columns is 20 here: a at 920, plus 10, plus 20, puts bb at 950, and c at 990
    // ends at the right edge 1000.
    ASSERT_EQ(table.Layout().br, (std::vector<int>{10, 20, 10}));

    // ab 0 prints without paging. The spanning AAAA is drawn 50 wide: its two columns of 10 and 20
    // plus the one gap of 20 between them.
    table.Drucken(out, 0, kPen, kBrush, 0, -1);
    EXPECT_EQ(out.trace,
              (std::vector<std::string>{R"(text 920,0 f3 w50 "AAAA")", R"(text 990,0 f3 w10 "b")",
                                        R"(text 920,20 f3 w10 "a")", R"(text 950,20 f3 w20 "bb")",
                                        R"(text 990,20 f3 w10 "c")"}));
}

TEST(TXmlTabelleDrucken, BorderTwoRulesEveryRecordAndDoublesItsGap)
{
    TXmlTabelle table;
    // The row with an empty cell continues record A, so the table has two records, A and B.
    table.SetXML(tabelle(R"(border="2" space="2")",
                         zeile("row", {"A"}) + zeile("row", {""}) + zeile("row", {"B"})));
    FakeOutput out;
    table.Berechnen(out, 0, 1, 400, 2, 3, 400, 4);

    // Border 2 draws a rule above each record as well as the frame. The texts sit 4 pixels in from
    // the table's left edge, twice the gap of 2.
    EXPECT_EQ(table.Drucken(out, 0, kPen, kBrush, 1, -1), 4);
    const int left = table.Layout().TabelleLinks;
    const std::string l = std::to_string(left);
    const std::string x = std::to_string(left + 4);
    EXPECT_EQ(out.trace, (std::vector<std::string>{
                             "line " + l + ",16 400,16 p7", "text " + x + ",24 f3 w10 \"A\"",
                             "line " + l + ",52 400,52 p7", "text " + x + ",60 f3 w10 \"B\"",
                             "rect " + l + ",4 400,84 p7 b8"}));
}

TEST(TXmlTabelleDrucken, ATitleBesideTheTableMovesItDownOnlyWhenTheyMeet)
{
    struct Case {
        int mitte;
        std::string title;
        std::vector<std::string> trace;
    };
    // With mitte 0 there is no room beside the title, so the table moves down to y 20. With mitte
    // 200 the table sits beside the title at y 0, and without a title it stays at y 0.
    const Case cases[] = {
        {0,
         "Zusammensetzung",
         {R"(title 0,0 f1 "Zusammensetzung")", R"(text 0,20 f3 w10 "A")",
          R"(text 30,20 f3 w10 "1")"}},
        {200,
         "Zusammensetzung",
         {R"(title 0,0 f1 "Zusammensetzung")", R"(text 200,0 f3 w10 "A")",
          R"(text 230,0 f3 w10 "1")"}},
        {0, "", {R"(text 0,0 f3 w10 "A")", R"(text 30,0 f3 w10 "1")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mitte);
        TXmlTabelle table;
        table.SetXML(satzTabelle({{"A", "1"}}));
        FakeOutput out;
        messen(table, out, c.mitte);
        out.SetTitle(c.title);

        table.Drucken(out, 0, kPen, kBrush, 1, -1);
        EXPECT_EQ(out.trace, c.trace);
        // Printing the table clears the title, so a following table does not repeat it.
        EXPECT_EQ(out.GetTitle(), "");
    }
}

TEST(TXmlTabelleDrucken, AnAssignedLayoutPrintsLikeTheMeasuredTable)
{
    const std::string text =
        tabelle(R"(cols="2")", zeile("header", {"H1", "H2"}) + zeile("row", {"A", "lang lang"}) +
                                   zeile("row", {"", "weiter"}));
    TXmlTabelle measured;
    measured.SetXML(text);
    FakeOutput first;
    messen(measured, first);
    measured.Drucken(first, 0, kPen, kBrush, 1, -1);

    TXmlTabelle assigned;
    assigned.SetXML(text);
    // AssignTo hands the measured layout to a table that was never measured; its print must match
    // the first one line for line.
    measured.AssignTo(assigned);
    FakeOutput second;
    assigned.Drucken(second, 0, kPen, kBrush, 1, -1);
    EXPECT_EQ(second.trace, first.trace);
    // The f2 and f4 checks make sure the compared trace holds header and continuation rows, so the
    // assigned layout carries those fonts too.
    EXPECT_NE(lines(first.trace).find(" f2 "), std::string::npos);
    EXPECT_NE(lines(first.trace).find(" f4 "), std::string::npos);
}

TEST(TXmlTabelleDrucken, RowsWithTooFewCellsAreLoggedAndPrintedAsFarAsTheyGo)
{
    LogCapture log;
    TXmlTabelle table;
    table.SetXML(tabelle(R"(cols="2" space="0")",
                         zeile("header", {"H"}) + zeile("row", {"A", "1"}) + zeile("row", {"B"})));
    FakeOutput out;
    messen(table, out, 400);
    // Measuring may log as well; clearing here leaves only what Drucken reports.
    log->entries.clear();

    // Every row is printed as far as its cells go: H, A, 1 and B are the four trace lines. The log
    // counts rows from 0, so the header is row 0 and B is row 2, while Drucken counts from 1.
    EXPECT_EQ(table.Drucken(out, 0, kPen, kBrush, 1, -1), 4);
    EXPECT_EQ(out.trace.size(), 4u);
    EXPECT_EQ(out.trace.back(), R"(text 360,40 f3 w10 "B")");
    std::vector<std::string> logged;
    for (const auto& [id, text] : log->entries) {
        EXPECT_EQ(id, core::TMessageId::msgStop);
        logged.push_back(text);
    }
    EXPECT_EQ(logged, (std::vector<std::string>{"Tabellen-Spaltenzahl in Zeile 0 fehlerhaft!",
                                                "Tabellen-Spaltenzahl in Zeile 2 fehlerhaft!"}));
}

TEST(TXmlTabelleDrucken, AnUnmeasuredTableIsLoggedInsteadOfReadingMissingWidths)
{
    LogCapture log;
    TXmlTabelle table;
    table.SetXML(satzTabelle({{"A", "1"}}));
    FakeOutput out;

    // Without Berechnen, Drucken still answers one past the single row, 2, and logs exactly one
    // error.
    EXPECT_EQ(table.Drucken(out, 0, kPen, kBrush, 1, -1), 2);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].first, core::TMessageId::msgError);
}

} // namespace
} // namespace layout::test
