// The print pass takes a text's lines from the layout pass only where the text, font, width,
// hanging indent and line spacing are all the same: a document that prints one text under each
// of them draws the same whether the engine reuses lines or breaks every text afresh.

#include "layout/TOutput.h"
#include "layout/internal/BrokenLines.h"
#include "layout/tests/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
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

// The lines of every text stay; the shaping kept to draw them is bounded by count and by bytes,
// the texts kept first giving theirs up first, so that a long document does not hold every
// paragraph's layout at once.
TEST(BrokenLines, KeepsTheShapingOfTheLatestTextsWithinItsBounds)
{
    struct Case {
        const char* name;
        std::size_t texts;
        std::size_t bytes;
    };
    const Case kCases[] = {
        {"short texts", BrokenLines::kMaxShapedTexts + 10, 20},
        {"long texts", 400, 1000},
        {"one text over the bound", 1, BrokenLines::kMaxShapedBytes + 1},
    };
    const platform::FontDesc font{"Arial", 0, 20, 400, false, false};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BrokenLines kept;
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < c.texts; ++i) {
            std::string text = std::to_string(i);
            text.resize(c.bytes, 'x');
            BrokenText lines;
            lines.lineHeight = 20;
            lines.zeilen.push_back({0, text.size(), 100, false, false});
            lines.shaped =
                std::make_shared<const platform::ShapedText>(text, platform::TextExtent{});
            kept.keep({font, 500, 0, 0.0, text}, std::move(lines));
            texts.push_back(std::move(text));
        }
        // A text kept without its shaping counts for nothing.
        kept.keep({font, 500, 0, 0.0, "unshaped"}, BrokenText{20, {}, nullptr});
        EXPECT_LE(kept.shapedTexts(), BrokenLines::kMaxShapedTexts);
        EXPECT_LE(kept.shapedBytes(), BrokenLines::kMaxShapedBytes);
        EXPECT_EQ(kept.shapedBytes(), kept.shapedTexts() * c.bytes);
        EXPECT_EQ(kept.size(), c.texts + 1);
        std::size_t shaped = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const BrokenText* found = kept.find({font, 500, 0, 0.0, texts[i]});
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->zeilen.size(), 1u);
            if (found->shaped != nullptr) {
                ++shaped;
                EXPECT_EQ(found->shaped->text(), texts[i]);
            } else {
                EXPECT_EQ(shaped, 0u) << "a later text gave up its shaping: " << i;
            }
        }
        EXPECT_EQ(shaped, kept.shapedTexts());
        EXPECT_EQ(shaped == 0, c.bytes > BrokenLines::kMaxShapedBytes);
        kept.clear();
        EXPECT_EQ(kept.shapedTexts(), 0u);
        EXPECT_EQ(kept.shapedBytes(), 0u);
    }
}

} // namespace
} // namespace layout
