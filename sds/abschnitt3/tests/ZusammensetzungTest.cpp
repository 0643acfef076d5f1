/*
 * Tests how section 3 prints the composition across the seven pieces spKomponenten1 to
 * spKomponenten7. The tests cover the label chosen by product kind and format, a table that fits
 * on one page, and a long generated table split over several sheets. For the long table, the rows
 * recorded per piece in the layout pass must match those after the print pass. Further tests cover
 * plain text given instead of table XML, and an empty composition. Tab3.zeile(stueck) is read to
 * compare the pieces' recorded rows.
 */
#include "sds/abschnitt3/Zusammensetzung.h"

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace sds {
namespace {

using test::Abschnitt3;
using test::hat;
using test::inFolge;

const std::vector<TSdbPar> kStuecke{
    TSdbPar::spKomponenten1, TSdbPar::spKomponenten2, TSdbPar::spKomponenten3,
    TSdbPar::spKomponenten4, TSdbPar::spKomponenten5, TSdbPar::spKomponenten6,
    TSdbPar::spKomponenten7,
};

std::string komponente(int i)
{
    char name[32];
    // "%03d" pads to three digits: 7 gives "Component 007" and 150 gives "Component 150". Either
    // fits the 32-byte buffer.
    std::snprintf(name, sizeof name, "Component %03d", i);
    return name;
}

// A composition table of a header row and AZeilen rows named "Component 001" and so on.
std::string langeZusammensetzung(int AZeilen)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>"
                      "<table border=\"0\" cols=\"3\" space=\"1\"><header>"
                      "<text><![CDATA[Substance]]></text><text><![CDATA[CAS No.]]></text>"
                      "<text><![CDATA[Content]]></text></header>";
    for (int i = 1; i <= AZeilen; ++i) {
        // The second cell is 1000 + i followed by "-00-0", so row 1 gives "1001-00-0" and every
        // row carries a distinct number.
        xml += "<row><text><![CDATA[" + komponente(i) + "]]></text><text><![CDATA[" +
               std::to_string(1000 + i) + "-00-0]]></text><text><![CDATA[< 1 %]]></text></row>";
    }
    return xml + "</table>";
}

TEST_F(Abschnitt3, LabelOfTheCompositionNamesTheKindOfSubstance)
{
    struct Fall {
        const char* name;
        char produktArt;
        char sdbTyp;
        const char* label;
    };
    // ProduktArt decides only for an upper-case 'U' or 'M'. 'X' and lower-case 'u' fall back to
    // the label of the format.
    const Fall faelle[] = {
        {"uvcb", 'U', '2', "UVCB substance - Information on ingredients:"},
        {"multi-constituent", 'M', 'A',
         "Multi-constituent substance - Information on ingredients:"},
        {"usa", '\0', 'A', "Relevant ingredients:"},
        {"usa 2024", 'X', 'a', "Relevant ingredients:"},
        {"mexico", '\0', 'M', "Relevant ingredients:"},
        {"eu", '\0', '2', "Hazardous ingredients:"},
        {"lower-case u is no uvcb", 'u', 'G', "Hazardous ingredients:"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto texte = druckeKinds(
            kStuecke, datensatz("NC-1001", "en-GB", [&](productdata::TKundenStammdaten& d) {
                d.ProduktArt = fall.produktArt;
                d.SdbTyp = fall.sdbTyp;
            }));
        EXPECT_TRUE(inFolge(texte, {fall.label, "Substance", "Acetone", "67-64-1"}));
    }
}

TEST_F(Abschnitt3, TableThatFitsThePagePrintsWholeInTheFirstPiece)
{
    // The data set NC-3001 gives a table small enough for one page, as the MaxPage check below
    // confirms.
    test::KindBlatt blatt(&u.e.settings, kStuecke);
    const auto texte = test::nurTexte(drucke(blatt, u.laden("NC-3001", "en-GB")));

    // Cells in drawing order; long cells wrap, so the test names those on one line.
    EXPECT_TRUE(
        inFolge(texte, {"Hazardous ingredients:", "Substance", "CAS No.", "EC No.", "Index No.",
                        "REACH No.", "Content", "Classification", "1330-20-7", "10 - 20 %",
                        "123-86-4", "108-65-6", "5 - 10 %", "Ethylbenzene", "100-41-4", "2.5 - 5 %",
                        "Full text of H- and EUH-statements: see section 16."}));
    // The later pieces find the table done: no header printed again, nothing recorded anew.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Substance"), 1);
    // One page confirms that this case is really the fitting one, before the later pieces' rows
    // are compared with piece 2.
    EXPECT_EQ(u.e.out.MaxPage(), 1);
    for (int stueck = 3; stueck <= 7; ++stueck)
        EXPECT_EQ(blatt.Tabellen().Tab3.zeile(stueck), blatt.Tabellen().Tab3.zeile(2)) << stueck;
}

TEST_F(Abschnitt3, LongTableBreaksAtTheSameRowsInLayoutAndPrintPass)
{
    // 150 rows are enough to span at least three sheets, as the assertion after the layout pass
    // requires.
    constexpr int kZeilen = 150;
    test::KindBlatt blatt(&u.e.settings, kStuecke);
    blatt.SetDatenAnschrift(datensatz("NC-1001", "en-GB",
                                      [](productdata::TKundenStammdaten& d) {
                                          d.SdbTyp = 'G';
                                          d.ZusammensetzungGhs = langeZusammensetzung(kZeilen);
                                      }),
                            nullptr);
    blatt.SetAusgabe(&u.e.out);
    // The layout pass runs alone first. The rows that pieces 2 to 7 record here are kept so they
    // can be compared after printing.
    ASSERT_TRUE(u.e.out.DoCalcLayoutNow());
    std::vector<int> layoutZeilen;
    for (int stueck = 2; stueck <= 7; ++stueck)
        layoutZeilen.push_back(blatt.Tabellen().Tab3.zeile(stueck));
    ASSERT_GE(u.e.out.MaxSheet(), 3);
    EXPECT_GT(layoutZeilen[0], 2);

    std::vector<std::vector<std::string>> seiten;
    for (int sheet = 1; sheet <= u.e.out.MaxSheet(); ++sheet) {
        // The canvas keeps lines from every sheet activated so far. Slicing from vorher gives only
        // the lines this sheet added.
        const std::size_t vorher = u.e.canvas.lines().size();
        ASSERT_TRUE(u.e.out.SetActiveSheet(sheet));
        const std::vector<std::string> alle(u.e.canvas.lines().begin() +
                                                static_cast<std::ptrdiff_t>(vorher),
                                            u.e.canvas.lines().end());
        seiten.push_back(test::nurTexte(alle));
    }
    // After every sheet has printed, each piece must still hold the row it got in the layout pass.
    // Both passes therefore break the table at the same rows.
    for (int stueck = 2; stueck <= 7; ++stueck)
        EXPECT_EQ(blatt.Tabellen().Tab3.zeile(stueck), layoutZeilen[static_cast<std::size_t>(stueck - 2)]);

    // Every component once, in order, each page going on where the page before stopped, and
    // the header row repeated on every page of the table.
    int naechste = 1;
    for (const auto& seite : seiten) {
        SCOPED_TRACE(naechste);
        EXPECT_TRUE(hat(seite, "Substance"));
        for (const std::string& text : seite) {
            // Header, number and content cells are skipped, so only component names are counted
            // against naechste.
            if (!text.starts_with("Component "))
                continue;
            EXPECT_EQ(text, komponente(naechste));
            ++naechste;
        }
    }
    // With 150 rows, naechste ends at 151 only if each component appeared once and in order.
    EXPECT_EQ(naechste, kZeilen + 1);
    EXPECT_FALSE(hat(seiten.back(), "Full text of H- and EUH-statements: see section 16."));
}

TEST_F(Abschnitt3, CompositionGivenAsPlainTextIsPrintedAsAFieldLine)
{
    const auto texte =
        druckeKinds(kStuecke, datensatz("NC-1001", "en-GB", [](productdata::TKundenStammdaten& d) {
                        // A composition without table XML is printed as one field line, exactly
                        // once, between the label and the section 16 pointer.
                        d.ZusammensetzungGhs = "Acetone 100 %";
                    }));
    EXPECT_TRUE(inFolge(texte, {"Hazardous ingredients:", "Acetone 100 %",
                                "Full text of H- and EUH-statements: see section 16."}));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Acetone 100 %"), 1);
}

TEST_F(Abschnitt3, EmptyCompositionPrintsNothingAndNoPointerToSection16)
{
    const auto texte =
        druckeKinds(kStuecke, datensatz("NC-1001", "en-GB", [](productdata::TKundenStammdaten& d) {
                        d.ZusammensetzungGhs.clear();
                    }));
    // With no composition, neither the label nor the pointer to section 16 is printed.
    EXPECT_FALSE(hat(texte, "Hazardous ingredients:"));
    EXPECT_FALSE(hat(texte, "Full text of H- and EUH-statements: see section 16."));
}

} // namespace
} // namespace sds
