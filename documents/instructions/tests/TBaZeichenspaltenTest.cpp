/*
 * Tests how TBaOutput splits the mandatory and prohibition signs between the left and right
 * columns beside the preventive text. mitZeichen copies the acetone record, switches signs on by
 * field name and leaves one preventive text, whose length is the only thing that varies.
 * zeichenspalten lays page 1 out on the trace engine and counts sign pictures by their x position.
 * A short text lets the prohibition signs move left until the columns balance; a long one keeps
 * each group in its own column.
 */
#include "documents/instructions/TBaOutput.h"

#include "layout/tests/BlattTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

namespace documents {
namespace {

using layout::test::BlattUmgebung;

struct Spalten {
    int links = 0;
    int rechts = 0;
};

// Lays the operating instructions of the record out and prints page 1; counts the signs drawn in
// the left and in the right column (mandatory and prohibition signs; the first-aid sign is not
// one of them).
Spalten zeichenspalten(BlattUmgebung& u, const layout::TOutputInstructionsBlatt::Datensatz& daten)
{
    TBaOutput ba(&u.e.settings);
    ba.SetDatenAnschrift(daten, nullptr);
    ba.SetAusgabe(&u.e.out);
    EXPECT_TRUE(u.e.out.DoCalcLayoutNow());
    EXPECT_TRUE(u.e.out.SetActiveSheet(1));
    const layout::TabPositionen& tabs = u.e.out.Tabs();
    // The midpoint between the outer tab stops divides the columns: a picture whose x lies left of
    // it counts as left.
    const int mitte = (tabs.tabLinks + tabs.tabRechts) / 2;
    // Matches only paths with sign-m- or sign-p-, which leaves out the first-aid sign, and
    // captures the picture's x.
    const std::regex bild(R"re(^picture "[^"]*/sign-[mp]-[^"]*" (\d+),)re");
    Spalten spalten;
    for (const std::string& zeile : u.e.canvas.lines()) {
        std::smatch treffer;
        if (std::regex_search(zeile, treffer, bild))
            ++(std::stoi(treffer[1]) < mitte ? spalten.links : spalten.rechts);
    }
    return spalten;
}

// The record of acetone with the signs switched on by name and the preventive texts replaced.
layout::TOutputInstructionsBlatt::Datensatz mitZeichen(BlattUmgebung& u,
                                                      std::initializer_list<const char*> gezeigt,
                                                      const std::string& text)
{
    auto datensatz = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "de-DE"));
    productdata::TKundenStammdaten& d = datensatz->KundenDaten();
    // Every sign field starts at "N" so only the named ones show; the name table below covers nine
    // fields, so GebotStiefel and GebotWaschen stay off.
    for (std::string* feld : {&d.GebotFilter, &d.GebotHandschuh, &d.GebotBrille, &d.GebotStiefel,
                              &d.GebotWaschen, &d.VerbotRauchen, &d.VerbotZuendquelle,
                              &d.VerbotLebensmittel, &d.VerbotTrinken, &d.VerbotLoeschen,
                              &d.VerbotNaehe})
        *feld = "N";
    const std::pair<const char*, std::string*> felder[] = {
        {"GebotFilter", &d.GebotFilter},          {"GebotHandschuh", &d.GebotHandschuh},
        {"GebotBrille", &d.GebotBrille},          {"VerbotRauchen", &d.VerbotRauchen},
        {"VerbotZuendquelle", &d.VerbotZuendquelle}, {"VerbotLebensmittel", &d.VerbotLebensmittel},
        {"VerbotTrinken", &d.VerbotTrinken},      {"VerbotLoeschen", &d.VerbotLoeschen},
        {"VerbotNaehe", &d.VerbotNaehe}};
    for (const char* name : gezeigt) {
        for (const auto& [feldName, feld] : felder) {
            if (std::string_view(feldName) == name)
                *feld = "J";
        }
    }
    // Clears the P-statements and every protection text, so TechnikExpositionsbegr alone fills the
    // space beside the signs.
    d.GhsPSaetze.clear();
    d.TechnikExpositionsbegr = text;
    d.SchutzAllgemein.clear();
    d.SchutzAtem.clear();
    d.SchutzHand.clear();
    d.SchutzAugen.clear();
    d.SchutzKoerper.clear();
    return datensatz;
}

TEST(BaZeichenspalten, ShortTextsLetProhibitionSignsMoveLeftUntilBalanced)
{
    BlattUmgebung u;
    const auto daten = mitZeichen(u,
                                  {"VerbotRauchen", "VerbotZuendquelle", "VerbotLebensmittel",
                                   "VerbotTrinken", "VerbotLoeschen", "VerbotNaehe"},
                                  "Kurz.");
    const Spalten s = zeichenspalten(u, daten);
    // Six prohibition signs beside the short text: three move into the left column and three stay
    // right.
    EXPECT_EQ(s.links, 3);
    EXPECT_EQ(s.rechts, 3);
}

TEST(BaZeichenspalten, LongTextsKeepTheSignsInTheirOwnColumn)
{
    BlattUmgebung u;
    std::string lang;
    // Thirty repetitions give a text long enough to fill the left column beside the signs.
    for (int i = 0; i < 30; ++i)
        lang += "Gefäße dicht geschlossen halten und nur in gut belüfteten Bereichen verwenden. ";
    const auto daten = mitZeichen(u, {"GebotFilter", "GebotHandschuh", "GebotBrille"}, lang);
    const Spalten s = zeichenspalten(u, daten);
    // With the long text, the three mandatory signs keep the left column and the right column gets
    // none.
    EXPECT_EQ(s.links, 3);
    EXPECT_EQ(s.rechts, 0);
}

} // namespace
} // namespace documents
