// A heading printed with nothing under it is reported to the document, which prints what stands
// in for the text (here "-") under it, before what follows.

#include "layout/TOutput.h"
#include "layout/tests/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace layout {
namespace {

using HeadingEngine = test::BasicTraceEngine<TOutput>;

// A generator whose paragraphs are steps separated by blanks: K<name> sets a chapter, S<name> a
// section, U<name> a sub-heading; F prints a field line without text, T<text> one with text;
// N prints the pending headings at once (as a picture column does); B<px> prints a block of
// that height.
class HeadingGenerator {
public:
    HeadingGenerator(TOutput& out, std::vector<std::string> absaetze)
        : m_out(out),
          m_absaetze(std::move(absaetze))
    {
        const auto zeile = [](IOutput& s, const std::string& text) {
            auto& o = static_cast<TOutput&>(s);
            o.TextLeft(o.Tabs().tabLinks, text, o.FontInhalt());
            o.VerticalSpace(40);
        };
        out.SetOnChapter([zeile](IOutput& s) { zeile(s, "K" + s.Chapter()); });
        out.SetOnSection([zeile](IOutput& s) {
            if (!s.Section().empty())
                zeile(s, "S" + s.Section());
            if (!s.SubSection().empty())
                zeile(s, "U" + s.SubSection());
        });
        out.SetOnEmptyHeading([zeile](IOutput& s) { zeile(s, "-"); });
        out.SetOnBody([this](IOutput&, core::TParagraph& p) { body(p); });
    }

private:
    void body(core::TParagraph& p)
    {
        std::istringstream schritte(m_absaetze.at(static_cast<std::size_t>(p)));
        const TabPositionen& tabs = m_out.Tabs();
        for (std::string s; schritte >> s;) {
            const std::string rest = s.substr(1);
            switch (s[0]) {
            case 'K':
                m_out.SetChapter(rest);
                break;
            case 'S':
                m_out.SetSection(rest);
                break;
            case 'U':
                m_out.SetSubSection(rest);
                break;
            case 'F':
            case 'T':
                m_out.MultilineLeft(tabs.tabLinks, m_out.FontFeld(), tabs.tab50, m_out.FontInhalt(),
                                    tabs.tabRechts, rest, 0);
                break;
            case 'N':
                m_out.Ueberschrift();
                break;
            case 'B':
                m_out.TextLeft(tabs.tabLinks, "block", m_out.FontInhalt());
                m_out.VerticalSpace(std::stoi(rest));
                break;
            default:
                ADD_FAILURE() << "unknown step " << s;
            }
        }
        p = p + 1 < static_cast<int>(m_absaetze.size()) ? p + 1 : core::kKeinParagraph;
    }

    TOutput& m_out;
    std::vector<std::string> m_absaetze;
};

// The texts the print pass drew from the trace's line `ab` on, in order, with their places
// ("text 200,150 \"Sa\"") or without them ("Sa").
std::vector<std::string> gedruckteTexte(const platform::TraceCanvas& canvas, bool mitOrt = false,
                                        std::size_t ab = 0)
{
    std::vector<std::string> ergebnis;
    for (std::size_t i = ab; i < canvas.lines().size(); ++i) {
        const std::string& zeile = canvas.lines()[i];
        const std::size_t anfang = zeile.find('"');
        if (!zeile.starts_with("text ") || anfang == std::string::npos)
            continue;
        ergebnis.push_back(mitOrt ? zeile
                                  : zeile.substr(anfang + 1, zeile.rfind('"') - anfang - 1));
    }
    return ergebnis;
}

TEST(EmptyHeading, StandsInUnderEachHeadingThatGetsNothingOfItsOwn)
{
    struct Case {
        const char* name;
        bool forceSection;
        std::vector<std::string> absaetze;
        std::vector<std::string> gedruckt;
    };
    const Case kCases[] = {
        {"chapter followed by the next one", false, {"K1", "K2 Tx"}, {"K1", "-", "K2", "x"}},
        {"chapter whose fields are all empty", false, {"K1 F F", "K2 Tx"}, {"K1", "-", "K2", "x"}},
        {"chapter with text", false, {"K1 Ta", "K2 Tx"}, {"K1", "a", "K2", "x"}},
        {"forced section replaced by the next",
         true,
         {"K1 Sa F", "Sb Tx"},
         {"K1", "Sa", "-", "Sb", "x"}},
        {"section a format leaves out when empty", false, {"K1 Sa F", "Sb Tx"}, {"K1", "Sb", "x"}},
        {"own field empty, sub-heading of the next paragraph",
         false,
         {"K1 Sa F", "Ub Tx"},
         {"K1", "Sa", "-", "Ub", "x"}},
        {"the same with forced sections", true, {"K1 Sa F", "Ub Tx"}, {"K1", "Sa", "-", "Ub", "x"}},
        {"own field empty, headings printed at once before the sub-heading",
         false,
         {"K1 Sa F", "N Ub Tx"},
         {"K1", "Sa", "-", "Ub", "x"}},
        {"heading-only section over the next paragraphs",
         false,
         {"K1 Sa", "F", "Ub Tx"},
         {"K1", "Sa", "Ub", "x"}},
        {"own field empty, a label line of the next paragraph under it",
         false,
         {"K1 Sa F", "Tx"},
         {"K1", "Sa", "x"}},
        {"text under the section before the sub-heading",
         false,
         {"K1 Sa F", "N", "Ty", "Ub Tx"},
         {"K1", "Sa", "y", "Ub", "x"}},
        {"sub-heading set before the empty field",
         false,
         {"K1 Sa Ub F", "Tx"},
         {"K1", "Sa", "Ub", "x"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeadingEngine e;
        HeadingGenerator g(e.out, c.absaetze);
        e.out.SetForceSection(c.forceSection);
        ASSERT_TRUE(e.out.DoCalcLayoutNow());
        ASSERT_TRUE(e.out.SetActiveSheet(1));
        EXPECT_EQ(gedruckteTexte(e.canvas), c.gedruckt);
    }
}

// A page that starts after a section's own field came up empty knows it when drawn alone, as the
// layout pass did: the stand-in stands on it as in the whole document, at the same place. The
// section is still pending at the page's start, or printed at the foot of the page before.
TEST(EmptyHeading, APageDrawnAloneKnowsWhatItsSectionHadBefore)
{
    struct Case {
        const char* name;
        std::vector<std::string> absaetze;
        std::vector<std::string> seiteZwei;
    };
    const Case kCases[] = {
        {"pending", {"K1 B100 Sa F", "Ub B2700", "Tx"}, {"Sa", "-", "Ub", "block"}},
        {"printed before", {"K1 B100 Sa F", "N", "Ub B2450", "Tx"}, {"-", "Ub", "block", "x"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeadingEngine ganz;
        HeadingGenerator g(ganz.out, c.absaetze);
        ASSERT_TRUE(ganz.out.DoCalcLayoutNow());
        ASSERT_GE(ganz.out.MaxSheet(), 2);
        ASSERT_TRUE(ganz.out.SetActiveSheet(1));
        const std::size_t seiteEins = ganz.canvas.lines().size();
        ASSERT_TRUE(ganz.out.SetActiveSheet(2));

        HeadingEngine allein;
        HeadingGenerator h(allein.out, c.absaetze);
        ASSERT_TRUE(allein.out.DoCalcLayoutNow());
        ASSERT_TRUE(allein.out.SetActiveSheet(2));
        EXPECT_EQ(gedruckteTexte(allein.canvas), c.seiteZwei);
        EXPECT_EQ(gedruckteTexte(allein.canvas, true),
                  gedruckteTexte(ganz.canvas, true, seiteEins));
    }
}

} // namespace
} // namespace layout
