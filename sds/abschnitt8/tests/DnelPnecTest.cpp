/*
 * Tests the DNEL and PNEC printing through the Abschnitte4bis8 fixture. Each test prints the six
 * kinds on a record changed by a lambda and looks for texts in what was printed. The cases cover
 * the DNEL gate, the empty block, the switch from plain text to table past 25 line feeds, the
 * label's place above a further table, and that conversion leaves the record unchanged.
 */
#include "sds/abschnitt8/DnelPnec.h"

#include "sds/abschnitt8/tests/Abschnitt8Blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;
using test::Abschnitte4bis8;
using test::hat;
using test::inFolge;

// Both blocks with their three pieces each, in print order, so the further pieces of a long table
// are printed too.
const std::vector<TSdbPar> kDnelPnec{TSdbPar::spDNEL, TSdbPar::spDNEL2, TSdbPar::spDNEL3,
                                     TSdbPar::spPNEC, TSdbPar::spPNEC2, TSdbPar::spPNEC3};

// A plain text of AZeilen lines, that is AZeilen - 1 line feeds.
std::string zeilen(int AZeilen)
{
    std::string text;
    // Lines are joined by CR LF with none after the last: zeilen(3) gives "Note 001\r\nNote
    // 002\r\nNote 003", two line feeds.
    for (int i = 1; i <= AZeilen; ++i)
        text += (i > 1 ? "\r\n" : "") + test::zeilenName("Note", i);
    return text;
}

TEST_F(Abschnitte4bis8, DnelBlockOfGhsStyleFormatsOnlyBehindTheAustralianGate)
{
    struct Fall {
        const char* name;
        char sdbTyp;
        const char* laender;
        year_month_day bearbeitet;
        const char* magic;
        bool dnel;
    };
    // The cases expect the DNEL block for the EU and Korean records and for the Singapore record
    // with Australia. The GHS records with Australia get it only from the gate's cut-off edit date
    // on or with Magic "a", and the German GHS and Brazilian records get none.
    const Fall faelle[] = {
        {"eu", '2', "DE", 2020y / May / 1d, "", true},
        {"ghs germany", 'G', "DE", 2025y / May / 1d, "", false},
        {"ghs au before", 'G', "AU", 2023y / July / 14d, "", false},
        {"ghs au on the day", 'G', "AU", 2023y / July / 15d, "", true},
        {"ghs au by letter", 'G', "AU", 2020y / May / 1d, "a", true},
        {"brazil", 'B', "BR", 2025y / May / 1d, "", false},
        {"singapore au", 'S', "AU", 2024y / May / 1d, "", true},
        {"korea", 'K', "KR", 2020y / May / 1d, "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Magic is set in every case, empty too, so a letter from an earlier case does not carry
        // over.
        option("Magic", f.magic);
        const auto texte = druckeKinds(kDnelPnec, datensatz("NC-1001", "en-GB",
                                                          [&](productdata::TKundenStammdaten& d) {
                                                              d.SdbTyp = f.sdbTyp;
                                                              test::laender(d, f.laender);
                                                              test::bearbeitetAm(d, f.bearbeitet);
                                                          }));
        // Both the label and a table cell are checked, so the block must be present or absent as a
        // whole.
        EXPECT_EQ(hat(texte, "DNEL/DMEL:"), f.dnel);
        EXPECT_EQ(hat(texte, "long-term, systemic"), f.dnel);
        // PNEC is printed in every format.
        EXPECT_TRUE(inFolge(texte, {"PNEC:", "Environmental compartment", "Freshwater"}));
    }
}

// An empty block keeps its label and says that no values are given, as the other items the
// sheet must hold do; a block with values says nothing of the kind.
TEST_F(Abschnitte4bis8, EmptyBlockKeepsItsLabelAndSaysNoDataAreAvailable)
{
    // All four fields are cleared, so each block has neither a main table nor further information.
    const auto leer = druckeKinds(kDnelPnec, datensatz("NC-2001", "en-GB",
                                                      [](productdata::TKundenStammdaten& d) {
                                                          d.DNEL.clear();
                                                          d.DNELSonst.clear();
                                                          d.PNEC.clear();
                                                          d.PNECSonst.clear();
                                                      }));
    EXPECT_TRUE(inFolge(leer, {"DNEL/DMEL:", "No data available", "PNEC:", "No data available"}));
    const auto voll = druckeKinds(kDnelPnec, datensatz("NC-1001", "en-GB"));
    EXPECT_FALSE(hat(voll, "No data available"));
}

TEST_F(Abschnitte4bis8, FurtherInformationBecomesATableOnlyPastTwentyFiveLineFeeds)
{
    struct Fall {
        int zeilen;
        bool tabelle;
    };
    // 26 lines are 25 line feeds and stay plain text; 27 lines are 26 feeds, more than 25, and
    // become a table.
    for (const Fall& f : {Fall{26, false}, Fall{27, true}}) {
        SCOPED_TRACE(f.zeilen);
        const std::string text = zeilen(f.zeilen);
        EXPECT_EQ(layout::IOutput::IstXmlTabellenText(weitereAngaben(text)), f.tabelle);
        const auto texte = druckeKinds(kDnelPnec, datensatz("NC-1001", "en-GB",
                                                          [&](productdata::TKundenStammdaten& d) {
                                                              d.DNELSonst = text;
                                                          }));
        // Every line once, in order, as a table row or as a line of the field.
        int naechste = 1;
        for (const std::string& t : texte) {
            if (t.starts_with("Note ")) {
                EXPECT_EQ(t, test::zeilenName("Note", naechste++));
            }
        }
        EXPECT_EQ(naechste, f.zeilen + 1);
    }
    // A table text stays as it is.
    const std::string tabelle = test::tabelle(3, 2, [](int i) { return test::zeilenName("Row", i); });
    EXPECT_EQ(weitereAngaben(tabelle), tabelle);
}

TEST_F(Abschnitte4bis8, LabelStandsAboveTheFurtherTableWhenThereIsNoMainTable)
{
    test::KindBlatt blatt(&u.e.settings, kDnelPnec);
    // With no main table and 30 lines of further information, the label must be drawn with smaller
    // y and x than the first table row.
    const auto zeilenDerSeite = drucke(blatt, datensatz("NC-1001", "en-GB",
                                                        [&](productdata::TKundenStammdaten& d) {
                                                            d.DNEL.clear();
                                                            d.DNELSonst = zeilen(30);
                                                        }));
    const auto texte = test::gezeichneteTexte(zeilenDerSeite);
    const auto label = std::find_if(texte.begin(), texte.end(),
                                    [](const test::Text& t) { return t.text == "DNEL/DMEL:"; });
    const auto erste = std::find_if(texte.begin(), texte.end(),
                                    [](const test::Text& t) { return t.text == "Note 001"; });
    ASSERT_NE(label, texte.end());
    ASSERT_NE(erste, texte.end());
    EXPECT_LT(label->y, erste->y);
    EXPECT_LT(label->x, erste->x);
}

TEST_F(Abschnitte4bis8, SheetConvertsFurtherInformationForItselfAndLeavesTheRecordAsRead)
{
    const std::string text = zeilen(40);
    // Forty lines are past the limit, so both further texts become tables when printed; the record
    // must still hold the plain text, and a second print of the same record must give the same
    // texts.
    const auto daten = datensatz("NC-1001", "en-GB", [&](productdata::TKundenStammdaten& d) {
        d.DNELSonst = text;
        d.PNECSonst = text;
    });
    const auto erste = druckeKinds(kDnelPnec, daten);
    EXPECT_EQ(daten->KundenDaten().DNELSonst, text);
    EXPECT_EQ(daten->KundenDaten().PNECSonst, text);
    const auto zweite = druckeKinds(kDnelPnec, daten);
    EXPECT_EQ(zweite, erste);
}

} // namespace
} // namespace sds
