/*
 * Tests TOutput's two passes on a trace canvas: DoCalcLayoutNow lays the document out, then
 * SetActiveSheet is called for each sheet from 1 to MaxSheet to print it. Every body handler draws
 * with the cursor, moves the paragraph number on, and sets it to -1 to end the document. Generator
 * and LangerAbsatz install their handlers on the engine when they are built and record what each
 * pass saw, so each one must stay in place beside its TraceEngine while the passes run. The checks
 * cover page breaks, pending headings, printing one page alone, the page limit, handler errors and
 * the shrinking of fonts to fit a page count. Some tests call SetActiveSheet without laying out
 * first and expect it to make the layout itself.
 */
#include "layout/TOutput.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/canvas/FontMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace layout {
namespace {

using TraceEngine = test::BasicTraceEngine<TOutput>;

// Text draws a label and then its height. Section and SubSection only set a heading, adding no
// height. The TextDann cases draw first and then set a heading for what follows. NeueSeite draws
// and then asks for a page break. Unveraendert returns without moving the paragraph number on.
enum class Aktion { Text, Section, SubSection, TextDannKapitel, TextDannSection, NeueSeite, Unveraendert };

// hoehe is the vertical space in pixels added after the label; with the default aktion, {1000} is
// a plain 1000 px text.
struct Absatz {
    int hoehe;
    Aktion aktion = Aktion::Text;
};

// A generator of fixed-height paragraphs. Header 50 px, footer 100 px: on the 10 px/mm
// A4 page the body runs from 200 to the footer line at 2670.
class Generator {
public:
    // The body handler captures this, so the Generator must not be copied or moved once it is
    // built, and the engine it is handed must outlive it.
    Generator(TOutput& out, std::vector<Absatz> absaetze)
        : m_out(out),
          m_absaetze(std::move(absaetze))
    {
        out.SetOnHeader([](IOutput& s) {
            auto& o = static_cast<TOutput&>(s);
            o.TextLeft(o.Tabs().tabLinks, "Kopf", o.FontFeld());
            o.VerticalSpace(50);
        });
        // The test counts the "Fuss" texts to learn how many pages were printed, one footer per
        // page.
        out.SetOnFooter([](IOutput& s) {
            auto& o = static_cast<TOutput&>(s);
            o.TextLeft(o.Tabs().tabLinks, "Fuss", o.FontFeld());
            o.VerticalSpace(100);
        });
        out.SetOnChapter([](IOutput& s) {
            auto& o = static_cast<TOutput&>(s);
            o.TextLeft(o.Tabs().tabLinks, "Kapitel " + o.Chapter(), o.FontKapitel());
            o.VerticalSpace(60);
        });
        // Section and subsection are joined without a space: paragraph 2 setting S2 and paragraph
        // 3 setting U3 give "Abschnitt S2U3". Its 40 px is why P4 is then drawn at 240 below a
        // heading at 200.
        out.SetOnSection([](IOutput& s) {
            auto& o = static_cast<TOutput&>(s);
            o.TextLeft(o.Tabs().tabLinks, "Abschnitt " + o.Section() + o.SubSection(),
                       o.FontAbschnitt());
            o.VerticalSpace(40);
        });
        out.SetOnBody([this](IOutput&, core::TParagraph& p) { body(p); });
    }

    // "page:paragraph@cursor" of each paragraph the print pass drew.
    std::vector<std::string> protokoll;
    // Both maps are keyed by paragraph, so a paragraph the engine calls twice in one pass keeps
    // only its last cursor.
    std::map<core::TParagraph, int> layoutY;
    std::map<core::TParagraph, int> druckY;

private:
    // at() throws for any paragraph number outside the list, so the handler relies on the engine
    // passing only numbers it set itself.
    void body(core::TParagraph& p)
    {
        const Absatz& a = m_absaetze.at(static_cast<std::size_t>(p));
        // A tested layout means this call belongs to the print pass; every other state counts as
        // the layout pass.
        if (m_out.Layout() == TLayout::lyTested) {
            protokoll.push_back(std::to_string(m_out.ActivePage()) + ":" + std::to_string(p) + "@" +
                                std::to_string(m_out.Vertical()));
            druckY[p] = m_out.Vertical();
        } else {
            layoutY[p] = m_out.Vertical();
        }
        // Worked out before the switch, because Unveraendert returns early and leaves p as it is;
        // after the last paragraph it becomes -1, ending the document.
        const core::TParagraph naechster = p + 1 < static_cast<int>(m_absaetze.size()) ? p + 1 : -1;
        switch (a.aktion) {
        // Heading-only paragraphs draw nothing, so they stand at the same cursor as the paragraph
        // after them and must move with it.
        case Aktion::Section:
            m_out.SetSection("S" + std::to_string(p));
            break;
        case Aktion::SubSection:
            m_out.SetSubSection("U" + std::to_string(p));
            break;
        // Leaving p unchanged is the case the engine must stop with an error rather than loop.
        case Aktion::Unveraendert:
            return;
        case Aktion::Text:
        case Aktion::TextDannKapitel:
        case Aktion::TextDannSection:
        case Aktion::NeueSeite:
            m_out.TextLeft(m_out.Tabs().tabLinks, "P" + std::to_string(p), m_out.FontInhalt());
            m_out.VerticalSpace(a.hoehe);
            break;
        }
        // The chapter is set after the text, so its heading is pending for the next paragraph and
        // counts toward whether that one fits.
        if (a.aktion == Aktion::TextDannKapitel)
            m_out.SetChapter("K" + std::to_string(p));
        if (a.aktion == Aktion::TextDannSection)
            m_out.SetSection("S" + std::to_string(p));
        // The break comes after the paragraph's text, so the text stays on the current page and
        // the next paragraph opens a new one.
        if (a.aktion == Aktion::NeueSeite)
            m_out.RequestNewPage();
        p = naechster;
    }

    TOutput& m_out;
    std::vector<Absatz> m_absaetze;
};

// Lays the document out and then prints every sheet in order; the results are read from the
// Generator and the canvas, not from the return.
std::vector<std::string> allesDrucken(TOutput& out)
{
    EXPECT_TRUE(out.DoCalcLayoutNow());
    for (int sheet = 1; sheet <= out.MaxSheet(); ++sheet)
        EXPECT_TRUE(out.SetActiveSheet(sheet));
    return {};
}

// Unlike test::anzahl, this counts only text-drawing lines, so a font name or other call that
// merely holds the word is not counted.
int anzahl(const platform::TraceCanvas& canvas, std::string_view text)
{
    const auto& lines = canvas.lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.starts_with("text ") && l.find(text) != std::string::npos;
    }));
}

TEST(LayoutPass, BreaksPagesAndThePrintPassDrawsTheSameParagraphsAtTheSamePlaces)
{
    using A = Aktion;
    struct Case {
        const char* name;
        std::vector<Absatz> absaetze;
        int maxPage;
        std::vector<std::string> protokoll;
    };
    // With the body from 200 to 2670: P0 ends at 1200 and P1 at 2200, and P2 would end at 3200, so
    // it opens page 2 at 200. In the case ending a paragraph with a section, the cursor is logged
    // before the pending heading is drawn: P2 is logged at 200 and P3 at 200 + 40 + 1000 = 1240.
    // In the chapter case, P1 (1700 to 1800) would leave K1's 60 px heading and P2's 1000 px past
    // 2670, so P1 moves too, and P2 is logged at 300.
    const Case kCases[] = {
        {"overflowing paragraph starts the next page",
         {{1000}, {1000}, {1000}},
         2,
         {"1:0@200", "1:1@1200", "2:2@200"}},
        {"heading-only paragraphs move with the overflowing one",
         {{1000}, {1000}, {0, A::Section}, {0, A::SubSection}, {1000}},
         2,
         {"1:0@200", "1:1@1200", "2:2@200", "2:3@200", "2:4@200"}},
        {"a paragraph taller than a page stays and is drawn in full",
         {{500}, {3000}, {100}},
         3,
         {"1:0@200", "2:1@200", "3:2@200"}},
        {"a first paragraph longer than the page does not end the document",
         {{3000}, {100}, {100}},
         2,
         {"1:0@200", "2:1@200", "2:2@300"}},
        {"a paragraph ending with a chapter moves with the overflowing one",
         {{1500}, {100, A::TextDannKapitel}, {1000}},
         2,
         {"1:0@200", "2:1@200", "2:2@300"}},
        {"a heading the last paragraph of a page leaves pending opens the next page",
         {{1000}, {1000, A::TextDannSection}, {1000}, {100}},
         2,
         {"1:0@200", "1:1@1200", "2:2@200", "2:3@1240"}},
        {"a requested page break ends the page after the paragraph",
         {{100, A::NeueSeite}, {100}},
         2,
         {"1:0@200", "2:1@200"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TraceEngine e;
        Generator g(e.out, c.absaetze);
        allesDrucken(e.out);
        EXPECT_EQ(e.out.MaxPage(), c.maxPage);
        EXPECT_EQ(g.protokoll, c.protokoll);
        // A paragraph drawn in print but never laid out reads 0 from layoutY and fails this check.
        for (const auto& [p, y] : g.druckY)
            EXPECT_EQ(g.layoutY[p], y) << "paragraph " << p;
        EXPECT_EQ(anzahl(e.canvas, "Fuss"), c.maxPage);
    }
}

// A text far taller than a page, begun below other paragraphs, with its section heading, field
// label and a frame around it, followed by one more paragraph.
class LangerAbsatz {
public:
    // The test walks sentences 0 to kSaetze - 1, so it holds only for a generator built with the
    // default count.
    static constexpr int kSaetze = 1000;

    explicit LangerAbsatz(TOutput& out, int saetze = kSaetze) : m_out(out)
    {
        for (int i = 0; i < saetze; ++i)
            m_text += "Satz" + std::to_string(i) + " steht hier. ";
        // The content entry is counted through OnSetContentEntry, so the test can check that a
        // paragraph spanning many pages adds it only once.
        out.SetOnSection([](IOutput& s) {
            auto& o = static_cast<TOutput&>(s);
            o.SetContentEntry(o.Section(), 3);
            o.TextLeft(o.Tabs().tabLinks, "Abschnitt " + o.Section(), o.FontAbschnitt());
            o.VerticalSpace(o.AbschnittHeight());
        });
        out.OnSetContentEntry = [this](IOutput&) { ++eintraege; };
        out.SetOnBody([this](IOutput&, core::TParagraph& p) { body(p); });
    }

    int eintraege = 0;

private:
    // Paragraph 0 ("Anfang") is followed by 1200 px, so the long paragraph 1 starts partway down
    // page 1. Paragraph 2 ("Schluss") must follow it on its last page.
    void body(core::TParagraph& p)
    {
        const TabPositionen& tabs = m_out.Tabs();
        if (p == 1) {
            m_out.SetSection("Lang");
            m_out.SetTitle("Feld:");
            // Taken before the text is drawn, so the rectangle spans from the text's first line to
            // the cursor after its last, across every page it covers.
            const int oben = m_out.Vertical();
            m_out.MultilineLeft(tabs.tabLinks, m_out.FontFeld(), tabs.tab50, m_out.FontInhalt(),
                                tabs.tabRechts, m_text, 0);
            m_out.DrawRectangle(tabs.tab50 - 5, oben, tabs.tabRechts, m_out.Vertical(),
                                TOutput::NoPen, TOutput::TranspBrush);
        } else {
            m_out.MultilineLeft(tabs.tabLinks, m_out.FontFeld(), tabs.tab50, m_out.FontInhalt(),
                                tabs.tabRechts, p == 0 ? "Anfang" : "Schluss", 0);
            m_out.VerticalSpace(p == 0 ? 1200 : 0);
        }
        // Three paragraphs, 0 to 2, then the end.
        p = p < 2 ? p + 1 : -1;
    }

    TOutput& m_out;
    std::string m_text;
};

// The page and line of each drawn text that holds the word.
std::vector<std::pair<int, int>> fundstellen(const PrintRecord& record, std::string_view wort)
{
    // Each hit is the page and the top of the text's box, enough to order hits page after page and
    // line after line.
    std::vector<std::pair<int, int>> stellen;
    for (const RecordedText& t : record.texts) {
        if (t.text.find(wort) != std::string::npos)
            stellen.emplace_back(t.page, t.box.top);
    }
    return stellen;
}

TEST(LayoutPass, AParagraphTallerThanAPageGoesOnOnTheNextPagesWithNothingLostOrTwice)
{
    TraceEngine e;
    PrintRecord record;
    e.out.SetPrintRecord(&record);
    LangerAbsatz g(e.out);
    ASSERT_TRUE(e.out.DoCalcLayoutNow());
    ASSERT_GT(e.out.MaxPage(), 3);
    for (int sheet = 1; sheet <= e.out.MaxSheet(); ++sheet)
        ASSERT_TRUE(e.out.SetActiveSheet(sheet));
    // An empty mismatch list means that what the print pass drew matched what the layout pass laid
    // out.
    EXPECT_TRUE(record.mismatches.empty());

    // The paragraph starts below the first one, on the first page: it does not move whole.
    EXPECT_EQ(fundstellen(record, "Satz0 ").front().first, 1);
    // The footer's top per page bounds where body texts may end on that page.
    std::map<int, int> fuss;
    for (const RecordedPage& seite : record.pages)
        fuss[seite.page] = seite.footerTop;
    int seite = 1;
    int zeile = 0;
    for (int i = 0; i < LangerAbsatz::kSaetze; ++i) {
        // The trailing space keeps "Satz1 " from matching "Satz10 " or "Satz100 ", so each
        // sentence must be found exactly once.
        const std::string wort = "Satz" + std::to_string(i) + " ";
        const auto stellen = fundstellen(record, wort);
        ASSERT_EQ(stellen.size(), 1u) << wort;
        // In order, page after page.
        EXPECT_TRUE(stellen[0].first > seite ||
                    (stellen[0].first == seite && stellen[0].second >= zeile))
            << wort;
        seite = stellen[0].first;
        zeile = stellen[0].second;
    }
    EXPECT_EQ(seite, e.out.MaxPage());
    // Only body texts are held to the space between header and footer; headings and frames are not
    // checked here.
    for (const RecordedText& t : record.texts) {
        if (t.role != TextRole::body)
            continue;
        EXPECT_LE(t.box.bottom, fuss[t.page]) << "page " << t.page << ": " << t.text;
        EXPECT_GE(t.box.top, e.out.HeaderBottom()) << "page " << t.page << ": " << t.text;
    }
    // Heading, label and outline entry stand once, above the paragraph's start.
    EXPECT_EQ(fundstellen(record, "Abschnitt Lang").size(), 1u);
    EXPECT_EQ(fundstellen(record, "Feld:").size(), 1u);
    EXPECT_EQ(g.eintraege, 1);
    // The next paragraph follows the text on its last page.
    const auto schluss = fundstellen(record, "Schluss");
    ASSERT_EQ(schluss.size(), 1u);
    EXPECT_EQ(schluss[0].first, seite);
    EXPECT_GT(schluss[0].second, zeile);
    // The frame stands on every page, cut to the part of it the page shows.
    const std::vector<std::string> zeilen = test::zeichenZeilen(e.canvas);
    int rahmen = 0;
    // Every rectangle must come right after a clip, and there is one per page, so the frame is
    // drawn once per page and cut to it.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (!zeilen[i].starts_with("rect "))
            continue;
        ++rahmen;
        EXPECT_TRUE(zeilen[i - 1].starts_with("clip ")) << zeilen[i];
    }
    EXPECT_EQ(rahmen, e.out.MaxPage());
}

// A page that goes on with a paragraph, printed alone (the preview jumping to it), shows what it
// shows in a print of the whole document.
TEST(PrintPass, APageGoingOnWithAParagraphPrintsAloneAsInTheWholeDocument)
{
    // No DoCalcLayoutNow here: printing the first sheet is expected to make the layout, and only
    // sheets 1 to 3 are printed.
    TraceEngine ganz;
    PrintRecord alle;
    ganz.out.SetPrintRecord(&alle);
    LangerAbsatz g(ganz.out);
    for (int sheet = 1; sheet <= 3; ++sheet)
        ASSERT_TRUE(ganz.out.SetActiveSheet(sheet));

    // A second engine with its own generator prints only sheet 2, so nothing from pages 1 and 3
    // can leave state behind for it.
    TraceEngine allein;
    PrintRecord zwei;
    allein.out.SetPrintRecord(&zwei);
    LangerAbsatz h(allein.out);
    ASSERT_TRUE(allein.out.SetActiveSheet(2));
    std::vector<std::string> erwartet;
    // Text and box top, in drawing order, must match exactly between the page printed in the whole
    // run and the page printed alone.
    for (const RecordedText& t : alle.texts) {
        if (t.page == 2)
            erwartet.push_back(t.text + "@" + std::to_string(t.box.top));
    }
    std::vector<std::string> gedruckt;
    for (const RecordedText& t : zwei.texts)
        gedruckt.push_back(t.text + "@" + std::to_string(t.box.top));
    EXPECT_EQ(gedruckt, erwartet);
    EXPECT_TRUE(zwei.mismatches.empty());
}

TEST(LayoutPass, PendingHeadingsPrintOnceOnThePageWhereTheirContentStands)
{
    TraceEngine e;
    // Paragraph 1 moves to page 2 with the chapter it leaves pending, and the chapter heading must
    // still be drawn only once.
    Generator g(e.out, {{1500}, {100, Aktion::TextDannKapitel}, {1000}});
    allesDrucken(e.out);
    EXPECT_EQ(anzahl(e.canvas, "Kapitel K1"), 1);

    TraceEngine f;
    Generator h(f.out, {{1000}, {1000}, {0, Aktion::Section}, {0, Aktion::SubSection}, {1000}});
    allesDrucken(f.out);
    const std::vector<std::string> zeilen = test::zeichenZeilen(f.canvas);
    const auto abschnitt = std::find_if(zeilen.begin(), zeilen.end(), [](const std::string& l) {
        return l.find("Abschnitt S2U3") != std::string::npos;
    });
    ASSERT_NE(abschnitt, zeilen.end());
    // On page 2 the heading stands at the body's top, right above paragraph 4.
    EXPECT_EQ(*abschnitt, "text 200,200 \"Abschnitt S2U3\"");
    EXPECT_EQ(*(abschnitt + 1), "text 200,240 \"P4\"");
}

// A page printed alone (the preview jumping to it) starts with the headings the layout pass
// found pending there, as when the pages before it were printed first.
TEST(PrintPass, APageAloneStartsWithTheHeadingsPendingAtItsStart)
{
    TraceEngine e;
    // Printing sheet 2 alone calls the body only for paragraph 2, yet section S1, set at the end
    // of paragraph 1 on page 1, must be drawn there once.
    Generator g(e.out, {{1000}, {1000, Aktion::TextDannSection}, {1000}});
    ASSERT_TRUE(e.out.DoCalcLayoutNow());
    ASSERT_TRUE(e.out.SetActiveSheet(2));
    EXPECT_EQ(anzahl(e.canvas, "Abschnitt S1"), 1);
    EXPECT_EQ(g.protokoll, (std::vector<std::string>{"2:2@200"}));
}

TEST(LayoutPass, DocumentEndingAtOnceHasOnePageWithHeaderAndFooter)
{
    TraceEngine e;
    e.out.SetOnHeader([](IOutput& s) {
        auto& o = static_cast<TOutput&>(s);
        o.TextLeft(o.Tabs().tabLinks, "Kopf", o.FontFeld());
    });
    // Ending at once still makes one page, so the header is drawn once.
    e.out.SetOnBody([](IOutput&, core::TParagraph& p) { p = -1; });
    ASSERT_TRUE(e.out.SetActiveSheet(1));
    EXPECT_EQ(e.out.MaxPage(), 1);
    EXPECT_EQ(anzahl(e.canvas, "Kopf"), 1);
}

TEST(LayoutPass, BodyHandlerThatDoesNotAdvanceStopsWithAnError)
{
    TraceEngine e;
    // Paragraph 3 leaves p at 3, and the error names that paragraph and its page. The layout is
    // left untested, printing is refused, and no print-pass body call is logged.
    Generator g(e.out, {{100}, {100}, {100}, {0, Aktion::Unveraendert}, {100}});
    const core::Status status = e.out.DoCalcLayoutNow();
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), "layout: the body handler left paragraph 3 unchanged on page 1");
    EXPECT_EQ(e.out.Layout(), TLayout::lyNotTested);
    EXPECT_FALSE(e.out.SetActiveSheet(1));
    EXPECT_TRUE(g.protokoll.empty());
}

// A document has at most kMaxSeiten pages. One that needs more is refused rather than cut, so
// that no list is handed out without its last pages (a points list without its total).
TEST(LayoutPass, ADocumentNeedingMorePagesThanTheLimitIsRefusedNotCut)
{
    // The limit itself must succeed and one page more must fail, so the bound is checked on both
    // sides.
    for (const int pages : {kMaxSeiten, kMaxSeiten + 1}) {
        SCOPED_TRACE(pages);
        TraceEngine e;
        // Every paragraph but the last asks for a break, so pages equal paragraphs; the last asks
        // none, so no empty page follows it.
        std::vector<Absatz> absaetze(static_cast<std::size_t>(pages), {100, Aktion::NeueSeite});
        absaetze.back().aktion = Aktion::Text;
        Generator g(e.out, std::move(absaetze));
        const core::Status status = e.out.DoCalcLayoutNow();
        if (pages == kMaxSeiten) {
            ASSERT_TRUE(status) << status.error();
            EXPECT_EQ(e.out.MaxPage(), kMaxSeiten);
            continue;
        }
        ASSERT_FALSE(status);
        EXPECT_EQ(status.error(), "layout: the document needs more than 4000 pages, the most one "
                                  "document may have; it is not made");
        EXPECT_EQ(e.out.Layout(), TLayout::lyNotTested);
    }
}

TEST(PrintPass, ShortDocumentsFillTheCellsOfALabelSheet)
{
    struct Case {
        std::vector<Absatz> absaetze;
        std::vector<std::string> protokoll;
    };
    // 8 mm is 80 px at 10 px/mm, plus the 50 px header, giving 130. A one-page document is drawn
    // in all four cells, two starting at 130 and two at 1610; three pages fill three cells, one
    // page each.
    const Case kCases[] = {
        // Half the borders on each cell: 8 mm at the top, plus the 50 px header.
        {{{100}}, {"1:0@130", "1:0@130", "1:0@1610", "1:0@1610"}},
        {{{100, Aktion::NeueSeite}, {100, Aktion::NeueSeite}, {100}},
         {"1:0@130", "2:1@130", "3:2@1610"}},
    };
    for (const Case& c : kCases) {
        TraceEngine e;
        // Print format index 2 is the label sheet that these cell positions come from.
        e.out.SetDruckformatIndex(2);
        Generator g(e.out, c.absaetze);
        ASSERT_TRUE(e.out.SetActiveSheet(1));
        EXPECT_EQ(g.protokoll, c.protokoll);
    }
}

TEST(FitOnNPages, ShrinksTheFontsUntilTheDocumentFits)
{
    TraceEngine e;
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Gefahrstoff " + std::to_string(i) + " ";
    int absaetze = 12;
    // The handler reads absaetze by reference, so changing it later changes the document without a
    // new handler.
    e.out.SetOnBody([&](IOutput&, core::TParagraph& p) {
        e.out.SetTitle("Absatz");
        e.out.MultilineLeft(e.out.Tabs().tabLinks, e.out.FontFeld(), e.out.Tabs().tab50,
                            e.out.FontInhalt(), e.out.Tabs().tabRechts, text, 0);
        p = p + 1 < absaetze ? p + 1 : -1;
    });
    ASSERT_TRUE(e.out.DoCalcLayoutNow());
    const int seiten = e.out.MaxPage();
    ASSERT_GT(seiten, 1);

    // Fitting to one page shrinks the content font to somewhere between 3 and 10 points, with the
    // cursor ending above the footer.
    e.out.SetFitOnNPages(1);
    ASSERT_TRUE(e.out.DoCalcLayoutNow());
    EXPECT_EQ(e.out.MaxPage(), 1);
    EXPECT_LE(e.out.Vertical(), e.out.FooterTop());
    EXPECT_LT(e.out.InhaltPoints(), 10.0);
    EXPECT_GE(e.out.InhaltPoints(), 3.0);

    // Too much for one page even at 3 points: the smallest size stands.
    absaetze = 200;
    // CalcLayout is called because the handler's paragraph count changed. At 200 paragraphs even 3
    // points is too large, so the document keeps more than one page at the smallest size, without
    // failing.
    e.out.CalcLayout();
    ASSERT_TRUE(e.out.DoCalcLayoutNow());
    EXPECT_GT(e.out.MaxPage(), 1);
    EXPECT_GE(e.out.InhaltPoints(), 3.0);
    EXPECT_LT(e.out.InhaltPoints(), 3.1);
}

// A label's legibility rule: no standard font prints below the smallest whole size whose
// x-height in the table's face reaches the minimum, lines stand 120 % of their size apart, and
// content that cannot fit so is refused naming the minimum and the rule that sets it.
TEST(FitOnNPages, KeepsTheMinimumXHeightAndLineSpacingOrRefusesNamingThem)
{
    TraceEngine e;
    // All standard fonts are set to Arial, so the x-height check below measures the same face the
    // engine draws with.
    e.out.Fonts().SetStandardFont("Arial", 0, e.out.Fonts().FontCount());
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Gefahrstoff " + std::to_string(i) + " ";
    int absaetze = 6;
    e.out.SetOnBody([&](IOutput&, core::TParagraph& p) {
        e.out.MultilineLeft(e.out.Tabs().tabLinks, e.out.FontFeld(), e.out.Tabs().tabLinks,
                            e.out.FontFeld(), e.out.Tabs().tabRechts, text, 0);
        p = p + 1 < absaetze ? p + 1 : -1;
    });
    e.out.SetFitOnNPages(1);
    e.out.SetMinimumXHeight(1.8, "as CLP asks of packages above 3 l up to 50 l");
    e.out.SetMindestZeilenabstand(1.2);

    platform::FontDesc arial;
    arial.face = "Arial";
    arial.height = 100;
    const double normal = platform::xHeightPerEm(arial);
    arial.weight = 700;
    // The smaller x-height ratio of regular and bold weight decides, so both weights reach the
    // minimum. If that ratio were 0.5, one point would give 25.4 / 72 × 0.5 ≈ 0.176 mm of
    // x-height, and 1.8 mm would need 11 points, since 10 gives only 1.76.
    const double anteil = std::min(normal, platform::xHeightPerEm(arial));
    const int punkte = e.out.MinimumFontPoints();
    constexpr double kMmProPunkt = 25.4 / 72.0;
    EXPECT_GE(punkte * kMmProPunkt * anteil, 1.8);
    EXPECT_LT((punkte - 1) * kMmProPunkt * anteil, 1.8);

    ASSERT_TRUE(e.out.DoCalcLayoutNow());
    EXPECT_EQ(e.out.MaxPage(), 1);
    // The line height must reach 1.2 em, em being points × pixels per inch / 72. For example, 10
    // pt at 254 ppi is about 35.3 px, so a line at least 42 px.
    for (int font : {e.out.FontInhalt(), e.out.FontFeld(), e.out.FontFeldFett(),
                     e.out.FontKapitel()}) {
        EXPECT_GE(e.out.XHeightMm(font), 1.8) << font;
        const double em = e.out.Fonts().GetFont(font).Size * e.out.Fonts().PixelsPerInch() / 72.0;
        EXPECT_GE(e.out.Hoehe("Xy", font), std::floor(1.2 * em)) << font;
    }

    // 60 paragraphs cannot fit at the minimum size, so the error must give the x-height, the
    // points and the reason that was passed in.
    absaetze = 60;
    e.out.CalcLayout();
    const core::Status zuViel = e.out.DoCalcLayoutNow();
    ASSERT_FALSE(zuViel);
    EXPECT_NE(zuViel.error().find("x-height of at least 1.8 mm (" + std::to_string(punkte) +
                                  " pt), as CLP asks of packages above 3 l up to 50 l"),
              std::string::npos)
        << zuViel.error();
}

// With its fonts at their smallest a fitted document that still does not fit tries its text in
// columns, never together with the text beside its pictures. One that does not fit even so is
// refused naming the closest of the overflows its arrangements reported at that size.
TEST(FitOnNPages, TriesColumnsOnlyAtTheSmallestFontsAndNamesTheClosestOverflow)
{
    TraceEngine e;
    struct Versuch {
        double punkte;
        bool daneben;
        bool spalten;
    };
    std::vector<Versuch> versuche;
    // The body's height in pages of its room, whatever the fonts: in columns half of it, beside
    // the pictures a little more.
    double seiten = 0;
    e.out.SetOnBody([&](IOutput&, core::TParagraph& p) {
        // Only the trial layouts made while fitting are recorded, together with the arrangement
        // each one used.
        if (e.out.Layout() == TLayout::lyTesting)
            versuche.push_back(
                {e.out.InhaltPoints(), e.out.TextBesidePictures(), e.out.TextInColumns()});
        const int raum = e.out.FooterTop() - e.out.Vertical();
        // For the 2.5 case, in columns the body takes 1.25 rooms, above the pictures 2.5 and
        // beside them 2.6. For the 1.5 case, columns give 0.75, which fits.
        const double anteil = e.out.TextInColumns()        ? seiten / 2
                              : e.out.TextBesidePictures() ? seiten + 0.1
                                                           : seiten;
        e.out.TextLeft(e.out.Tabs().tabLinks, "Inhalt", e.out.FontInhalt());
        e.out.VerticalSpace(static_cast<int>(anteil * raum));
        const std::string art = e.out.TextInColumns()        ? "in columns"
                                : e.out.TextBesidePictures() ? "beside its pictures"
                                                             : "above its pictures";
        // The overflow is the cursor's distance past the footer, about (anteil − 1) × raum. At 2.5
        // that is 0.25 rooms in columns against 1.5 and 1.6, so the error must name the text in
        // columns.
        e.out.ReportOverflow(e.out.Vertical() - e.out.FooterTop(), "the text " + art);
        p = -1;
    });
    e.out.SetOnTextBesidePictures([] { return true; });
    e.out.SetOnTextInColumns([] { return true; });
    e.out.SetFitOnNPages(1);
    e.out.SetMinimumXHeight(1.8, "as CLP asks of packages above 3 l up to 50 l");

    struct Fall {
        double seiten;
        bool passt;
    };
    for (const Fall fall : {Fall{1.5, true}, Fall{2.5, false}}) {
        SCOPED_TRACE(fall.seiten);
        seiten = fall.seiten;
        versuche.clear();
        e.out.CalcLayout();
        const core::Status layout = e.out.DoCalcLayoutNow();
        ASSERT_FALSE(versuche.empty());
        double kleinste = versuche.front().punkte;
        for (const Versuch& v : versuche)
            kleinste = std::min(kleinste, v.punkte);
        int inSpalten = 0;
        for (const Versuch& v : versuche) {
            // Columns and text beside the pictures may never be tried together, and columns only
            // at the smallest size any trial reached.
            EXPECT_FALSE(v.spalten && v.daneben) << v.punkte;
            if (v.spalten) {
                ++inSpalten;
                EXPECT_EQ(v.punkte, kleinste);
            }
        }
        EXPECT_GT(inSpalten, 0);
        if (fall.passt) {
            EXPECT_TRUE(layout) << layout.error();
            EXPECT_TRUE(e.out.TextInColumns());
        } else {
            ASSERT_FALSE(layout);
            EXPECT_NE(layout.error().find(
                          "as CLP asks of packages above 3 l up to 50 l: the text in columns;"),
                      std::string::npos)
                << layout.error();
        }
    }
}

// A generator that must not be printed as it stands refuses its layout with its reason; the
// next layout starts without it.
TEST(LayoutPass, GeneratorRefusingItsLayoutFailsWithItsReason)
{
    TraceEngine e;
    bool verweigern = true;
    e.out.SetOnBody([&](IOutput&, core::TParagraph& p) {
        e.out.TextLeft(e.out.Tabs().tabLinks, "Inhalt", e.out.FontInhalt());
        // While the flag is set, every layout must fail with exactly this reason.
        if (verweigern)
            e.out.Verweigern("product X: no nominal quantity");
        p = -1;
    });
    const core::Status verweigert = e.out.DoCalcLayoutNow();
    ASSERT_FALSE(verweigert);
    EXPECT_EQ(verweigert.error(), "product X: no nominal quantity");
    EXPECT_NE(e.out.Layout(), TLayout::lyTested);
    verweigern = false;
    EXPECT_TRUE(e.out.DoCalcLayoutNow());
}

TEST(FitOnNPages, GeneratorAskingForANewLayoutOnEveryFontResetStillFinishes)
{
    TraceEngine e;
    // Eight 500 px spaces need 4000 px, more than the 2470 px body, and they do not shrink with
    // the fonts, so fitting never reaches one page.
    Generator g(e.out, std::vector<Absatz>(8, Absatz{500}));
    int resets = 0;
    // Asking for a new layout on every font reset must not stop the fit from finishing; more than
    // one reset shows it tried more than one size.
    e.out.OnFontReset = [&](IOutput& s) {
        ++resets;
        s.CalcLayout();
    };
    e.out.SetFitOnNPages(1);
    ASSERT_TRUE(e.out.DoCalcLayoutNow());
    EXPECT_EQ(e.out.Layout(), TLayout::lyTested);
    EXPECT_GT(resets, 1);
}

TEST(Chapter, NumbersFollowTheOrderInWhichChaptersWereFirstSet)
{
    TraceEngine e;
    e.out.SetShowChapterNums(true);
    // The "## " prefix is replaced by a number in the order chapters were first set, so setting
    // Erste again gives 1 again; with numbers off, the text comes back as it was set.
    e.out.SetChapter("## Erste");
    EXPECT_EQ(e.out.Chapter(), "1 Erste");
    e.out.SetChapter("## Zweite");
    EXPECT_EQ(e.out.Chapter(), "2 Zweite");
    e.out.SetChapter("## Erste");
    EXPECT_EQ(e.out.Chapter(), "1 Erste");
    e.out.SetShowChapterNums(false);
    EXPECT_EQ(e.out.Chapter(), "## Erste");
}

TEST(SetContentEntry, EmptyTextBecomesDashes)
{
    TraceEngine e;
    // An empty entry text is stored as "---", and the level is kept as passed.
    e.out.SetContentEntry("", 2);
    EXPECT_EQ(e.out.ContentText(), "---");
    EXPECT_EQ(e.out.ContentLevel(), 2);
}

} // namespace
} // namespace layout
