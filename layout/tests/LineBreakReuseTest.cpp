// The print pass takes a text's lines from the layout pass only where the text, font, width,
// hanging indent and line spacing are all the same: a document that prints one text under each
// of them draws the same whether the engine reuses lines or breaks every text afresh.

#include "layout/TOutput.h"
#include "layout/tests/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layout {
namespace {

using TraceEngine = test::BasicTraceEngine<TOutput>;

const std::string kText =
    "Bei Berührung mit der Haut sofort mit viel Wasser und Seife abwaschen (mindestens 15 "
    "Minuten). Kontaminierte Kleidung ausziehen und vor erneutem Tragen waschen.\n"
    "Nach Einatmen an die frische Luft bringen; bei Beschwerden ärztlichen Rat einholen.";

// Every sheet's drawing calls for the document that prints kText once under each setting.
std::vector<std::string> drawn(bool reuse)
{
    TraceEngine e;
    TOutput& o = e.out;
    o.SetLineBreakReuse(reuse);
    o.SetOnBody([&o](IOutput&, core::TParagraph& p) {
        const TabPositionen& t = o.Tabs();
        const auto feldZeile = [&](int font, int rechts) {
            o.MultilineLeft(t.tabLinks, o.FontFeld(), t.tab50, font, rechts, kText, 10);
        };
        switch (p) {
        case 1: // a narrower column
            feldZeile(o.FontInhalt(), t.tab50 + (t.tabRechts - t.tab50) / 2);
            break;
        case 2: // without and with a hanging indent, on the same width
            o.MultilineHanging(t.tabLinks, t.tabLinks, o.FontInhalt(), t.tab50, kText);
            o.MultilineHanging(t.tabLinks, (t.tabLinks + t.tab50) / 2, o.FontInhalt(), t.tab50,
                               kText);
            break;
        case 3: // a minimum line spacing
            o.SetMindestZeilenabstand(1.6);
            feldZeile(o.FontInhalt(), t.tabRechts);
            o.SetMindestZeilenabstand(0.0);
            break;
        case 4: // another size of the same face and weight
            feldZeile(o.FontFeld(), t.tabRechts);
            break;
        case 5: // beside a picture
            o.SetTextFloat({t.tab50, o.Vertical(), t.tab50 + 300, o.Vertical() + 150});
            feldZeile(o.FontInhalt(), t.tabRechts);
            o.ClearTextFloat();
            break;
        default: // the plain field line, first and last
            feldZeile(o.FontInhalt(), t.tabRechts);
            break;
        }
        p = p < 6 ? p + 1 : -1;
    });
    EXPECT_TRUE(o.DoCalcLayoutNow());
    for (int sheet = 1; sheet <= o.MaxSheet(); ++sheet)
        EXPECT_TRUE(o.SetActiveSheet(sheet));
    return test::zeichenZeilen(e.canvas);
}

TEST(LineBreakReuse, DrawsEveryVariantOfATextAsBreakingItAfreshDoes)
{
    const std::vector<std::string> afresh = drawn(false);
    // Each of the eight texts wraps onto several lines.
    ASSERT_EQ(test::anzahl(afresh, "Bei "), 8);
    EXPECT_GT(afresh.size(), 20u);
    EXPECT_EQ(drawn(true), afresh);
}

} // namespace
} // namespace layout
