/*
 * Tests TOutput's fonts and text drawing on a TraceEngine, whose canvas records each drawing call
 * as a line read back with zeichenZeilen. Most tests set a body callback that draws once and sets
 * p to -1, and SetActiveSheet(1) runs it in the print pass, so the trace holds that one paragraph.
 * drucke wraps this pattern and also answers how far the cursor moved. Other tests cover font
 * sizes and faces from settings and locale, measuring, how MultilineLeft hands table text to the
 * table printer, and whether print positions match the layout pass across pages.
 */
#include "core/SettingsSections.h"
#include "layout/TOutput.h"
#include "layout/tests/LayoutTestSupport.h"
#include "layout/tests/XmlTabelleTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace layout {
namespace {

using TraceEngine = test::BasicTraceEngine<TOutput>;

TEST(SchriftenBerechnen, SizesFollowTheSettingsAndThePagesPerSheet)
{
    struct Case {
        const char* fontSize;
        const char* titleFactor;
        int format;
        int inhalt, feld, abschnitt, kapitel, grafikMm;
    };
    // Font size 10 gives content 10, field 7, section 11 and chapter 14, with 15 mm graphics.
    // Format index 2 halves these: 3.5, 5.5 and 7.5 become 4, 6 and 8, while 5 and 7 stay.
    const Case kCases[] = {
        {"10", nullptr, 0, 10, 7, 11, 14, 15},
        // Four pages per sheet halve every size; halves round to the even neighbour.
        {"10", nullptr, 2, 5, 4, 6, 7, 8},
        {"12", "0.8", 0, 12, 10, 13, 17, 15},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fontSize);
        TraceEngine e;
        e.settings.set(core::kTaviroOptions, "FontSize", c.fontSize);
        if (c.titleFactor)
            e.settings.set(core::kTaviroOptions, "TitleSizeFactor", c.titleFactor);
        e.out.SetDruckformatIndex(c.format);
        // The settings and format are set before the reset so that the reset reads them.
        e.out.SchriftenZuruecksetzen();
        TFonts& f = e.out.Fonts();
        EXPECT_EQ(f.GetFont(e.out.FontInhalt()).Size, c.inhalt);
        EXPECT_EQ(f.GetFont(e.out.FontInhaltFett()).Size, c.inhalt);
        EXPECT_EQ(f.GetFont(e.out.FontFeld()).Size, c.feld);
        EXPECT_EQ(f.GetFont(e.out.FontAbschnitt()).Size, c.abschnitt);
        EXPECT_EQ(f.GetFont(e.out.FontKapitel()).Size, c.kapitel);
        EXPECT_EQ(f.GetFont(e.out.FontInhaltFett()).Bold, 700);
        EXPECT_EQ(e.out.GrafikgroesseMm(), c.grafikMm);
        // The reset leaves six fonts.
        EXPECT_EQ(f.FontCount(), 6);
    }
}

TEST(TFonts, RefusesSizesAboveNinetyNinePointsAndUnknownFonts)
{
    TFonts fonts;
    TFontInfo info;
    info.Ident = "Marke";
    const int i = fonts.AddFont(info);
    // 99 points is accepted and 100 refused, leaving the size at 99. An index past the one font,
    // and the ResizeFontTo call with factor 0.5, are refused as well.
    EXPECT_TRUE(fonts.ResizeFont(i, 99));
    EXPECT_FALSE(fonts.ResizeFont(i, 100));
    EXPECT_EQ(fonts.GetFont(i).Size, 99);
    EXPECT_FALSE(fonts.ResizeFont(5, 10));
    EXPECT_FALSE(fonts.ResizeFontTo(i, 5, 0.5));
    EXPECT_EQ(fonts.FindFont(info), i);
    info.Charset = 256;
    info.Ident = "Anders";
    // AddFont refuses this font info, answers -1 and leaves the count at one.
    EXPECT_EQ(fonts.AddFont(info), -1);
    EXPECT_EQ(fonts.FontCount(), 1);
}

TEST(SetDruckLand, ChoosesFaceAndCharacterSetByLocaleAndSettings)
{
    struct Case {
        const char* land;
        std::map<std::string, std::string> settings;
        int charset;
        const char* face; // nullptr: any face that offers the character set
    };
    // A Font.<locale> setting wins over Font, and Font is used only where its character set fits
    // the locale, as the zh-CN case shows. With DefaultLand set, an en locale follows its region;
    // without it en-CN stays on Arial. Font.zh-TW may also choose another character set.
    const Case kCases[] = {
        {"de-DE", {}, 0, "Arial"},
        {"zh-CN", {}, 134, nullptr},
        {"zh-TW", {}, 136, nullptr},
        {"en-TW", {{"DefaultLand", "1"}}, 136, nullptr},
        {"zh-TW", {{"Font.zh-TW", "YaHei,134"}}, 134, nullptr},
        {"en-CN", {{"DefaultLand", "1"}}, 134, nullptr},
        {"en-CN", {}, 0, "Arial"},
        {"de-DE", {{"Font.de-DE", "Verdana,0"}, {"Font", "Tahoma,0"}}, 0, "Verdana"},
        {"zh-CN", {{"Font", "Verdana,0"}}, 134, nullptr},
        {"de-DE", {{"Font", "Verdana,0"}}, 0, "Verdana"},
        {"th-TH", {}, 222, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.land);
        TraceEngine e;
        for (const auto& [key, value] : c.settings)
            e.settings.set(core::kTaviroOptions, key, value);
        e.out.SetDruckLand(c.land, nullptr);
        const TFontInfo& inhalt = e.out.Fonts().GetFont(e.out.FontInhalt());
        EXPECT_EQ(inhalt.Charset, c.charset);
        if (c.face) {
            EXPECT_EQ(inhalt.FaceName, c.face);
        }
        // FontCharset reports the chosen character set as well.
        EXPECT_EQ(e.out.Fonts().FontCharset(), c.charset);
    }
}

TEST(TextOutput, EachEngineFormatsNumbersWithItsOwnConverter)
{
    TraceEngine komma;
    TraceEngine punkt;
    core::DruckKonventionen englisch;
    englisch.dezimaltrenner = '.';
    // Only punkt's converter gets a decimal point; komma keeps its default and prints a comma.
    punkt.out.MyDatenKonverter().TrennerSetzen(englisch);
    for (TraceEngine* e : {&komma, &punkt}) {
        e->out.SetOnBody([e](IOutput&, core::TParagraph& p) {
            // The {dec ...} placeholder is formatted by the drawing engine's own converter.
            e->out.TextLeft(100, "{dec 1234,5}", e->out.FontInhalt());
            p = -1;
        });
        ASSERT_TRUE(e->out.SetActiveSheet(1));
    }
    // Both texts land on the body's first line, at y 150.
    EXPECT_EQ(test::zeichenZeilen(komma.canvas).back(), "text 100,150 \"1234,5\"");
    EXPECT_EQ(test::zeichenZeilen(punkt.canvas).back(), "text 100,150 \"1234.5\"");
}

// Draws one multi-line call in the print pass and answers the drawing calls and the cursor.
struct Ausgabe {
    std::vector<std::string> zeilen;
    int hoehe;
    bool ergebnis;
};

// The cursor is read before and after the call inside the body, so hoehe is what the call itself
// added; p = -1 ends the document after this one paragraph.
Ausgabe drucke(const std::function<bool(TOutput&)>& aufruf)
{
    TraceEngine e;
    Ausgabe a{};
    e.out.SetOnBody([&](IOutput&, core::TParagraph& p) {
        const int start = e.out.Vertical();
        a.ergebnis = aufruf(e.out);
        a.hoehe = e.out.Vertical() - start;
        p = -1;
    });
    EXPECT_TRUE(e.out.SetActiveSheet(1));
    a.zeilen = test::zeichenZeilen(e.canvas);
    a.zeilen.erase(a.zeilen.begin()); // the text colour set with the canvas
    return a;
}

TEST(MultilineLeft, PrintsTableTextsThroughTheTablePrinter)
{
    const std::string tabelle =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><table cols=\"2\">"
        "<row><text><![CDATA[Aceton]]></text><text><![CDATA[67-64-1]]></text></row></table>";
    Ausgabe a = drucke([&](TOutput& o) {
        // The text starts with the declaration mark and is long enough, so it goes to the table
        // printer: one drawn line per cell, and the call answers false.
        return o.MultilineLeft(0, o.FontFeld(), 500, o.FontInhalt(), 1500, tabelle, 0);
    });
    EXPECT_FALSE(a.ergebnis) << "a table is not a line of prose";
    ASSERT_EQ(a.zeilen.size(), 2u);
    EXPECT_NE(a.zeilen[0].find("\"Aceton\""), std::string::npos) << a.zeilen[0];
    EXPECT_NE(a.zeilen[1].find("\"67-64-1\""), std::string::npos) << a.zeilen[1];
    EXPECT_GT(a.hoehe, 0) << "the rows move the cursor";
}

TEST(MultilineLeft, PlacesTitleAndLinesAsTheColumnsAsk)
{
    TraceEngine mass;
    const int zeile = mass.out.InhaltHeight();
    // Half the height difference between the content and field fonts, the offset that centres a
    // field-font title on a content line.
    const int titelVersatz =
        (mass.out.Hoehe("Xy", mass.out.FontInhalt()) - mass.out.Hoehe("Xy", mass.out.FontFeld())) /
        2;
    const int titelZeile = mass.out.Hoehe("Breiter Titel", mass.out.FontFeld());

    // A narrow title shares the first line, centred on it vertically.
    Ausgabe a = drucke([](TOutput& o) {
        o.SetTitle("Titel");
        return o.MultilineLeft(200, o.FontFeld(), 500, o.FontInhalt(), 1900, "Erste Zeile", 7);
    });
    EXPECT_TRUE(a.ergebnis);
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{"text 200," + std::to_string(150 + titelVersatz) +
                                                      " \"Titel\"",
                                                  "text 500,150 \"Erste Zeile\""}));
    // One content line plus the 7 of extra space passed last.
    EXPECT_EQ(a.hoehe, zeile + 7);

    // A title wider than the gap before the text column takes a line of its own.
    a = drucke([](TOutput& o) {
        o.SetTitle("Breiter Titel");
        // The gap from 200 to 210 is narrower than the title, so the text moves down by the
        // title's height.
        return o.MultilineLeft(200, o.FontFeld(), 210, o.FontInhalt(), 1900, "Text", 0);
    });
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{"text 200,150 \"Breiter Titel\"",
                                                  "text 210," + std::to_string(150 + titelZeile) +
                                                      " \"Text\""}));

    // An empty text prints nothing, adds no space and keeps the title.
    std::string titel;
    a = drucke([&](TOutput& o) {
        o.SetTitle("Titel");
        const bool r = o.MultilineLeft(200, o.FontFeld(), 500, o.FontInhalt(), 1900, "", 50);
        titel = o.Title();
        return r;
    });
    EXPECT_FALSE(a.ergebnis);
    EXPECT_TRUE(a.zeilen.empty());
    EXPECT_EQ(a.hoehe, 0);
    EXPECT_EQ(titel, "Titel");
}

// A numbered heading wraps within its column: its first line starts with the number at the
// left edge, every further line under the text after the number, and no line is wider than
// the space it starts in.
TEST(MultilineHanging, WrapsWithinTheColumnUnderTheTextAfterTheNumber)
{
    const std::string heading =
        "2.1 Відповідні визначені види використання речовини або суміші та використання, "
        "яких не рекомендовано";
    TraceEngine mass;
    // Further lines start at 200 plus the width of "2.1 ", where the text after the number begins.
    const int folgend = 200 + mass.out.Breite("2.1 ", mass.out.FontAbschnitt());
    const Ausgabe a = drucke([&](TOutput& o) {
        return o.MultilineHanging(200, folgend, o.FontAbschnitt(), 1000, heading);
    });
    EXPECT_TRUE(a.ergebnis);
    ASSERT_GE(a.zeilen.size(), 3u);
    EXPECT_TRUE(a.zeilen.front().starts_with("text 200,150 \"2.1 ")) << a.zeilen.front();
    for (std::size_t i = 0; i < a.zeilen.size(); ++i) {
        const std::string& zeile = a.zeilen[i];
        SCOPED_TRACE(zeile);
        const int links = i == 0 ? 200 : folgend;
        if (i > 0) {
            EXPECT_TRUE(zeile.starts_with("text " + std::to_string(folgend) + ","));
        }
        const std::size_t anfang = zeile.find('"') + 1;
        const std::string text = zeile.substr(anfang, zeile.rfind('"') - anfang);
        EXPECT_LE(links + mass.out.Breite(text, mass.out.FontAbschnitt()), 1000);
    }
    // Hoehe of the unbroken heading is one line's height, so the cursor moves by that much per
    // drawn line.
    EXPECT_EQ(a.hoehe, static_cast<int>(a.zeilen.size()) *
                           mass.out.Hoehe(heading, mass.out.FontAbschnitt()));
}

TEST(MultilineLeft, CentresEachLineAndLeavesTableTextsToTheTablePrinter)
{
    TraceEngine mass;
    const int breite = mass.out.Breite("Mitte", mass.out.FontInhalt());
    Ausgabe a = drucke([](TOutput& o) {
        o.SetInput("Mitte");
        // The text comes from SetInput, and the flag centres it between 500 and 1500: x is 500
        // plus half of 1000 less its width.
        return o.MultilineLeft(0, o.FontFeld(), 500, o.FontInhalt(), 1500, true);
    });
    EXPECT_EQ(a.zeilen,
              (std::vector<std::string>{"text " + std::to_string(500 + (1000 - breite) / 2) +
                                        ",150 \"Mitte\""}));

    const std::string xml59 = "<?xml version=\"1.0\"?>     <table><row><text/></row></table>";
    // Exactly 59 characters starting with "<?" count as table text; its one empty cell draws
    // nothing and the call answers false.
    ASSERT_EQ(xml59.size(), 59u);
    a = drucke([&](TOutput& o) {
        return o.MultilineLeft(0, o.FontFeld(), 500, o.FontInhalt(), 1500, xml59, 0);
    });
    EXPECT_FALSE(a.ergebnis);
    EXPECT_TRUE(a.zeilen.empty());
    a = drucke([&](TOutput& o) {
        // Without the leading "<" the 58 characters are ordinary text and print as one line.
        return o.MultilineLeft(0, o.FontFeld(), 500, o.FontInhalt(), 1900, xml59.substr(1), 0);
    });
    EXPECT_TRUE(a.ergebnis);
    EXPECT_EQ(a.zeilen.size(), 1u);
}

TEST(TextOutput, RightAndCentreAlignAtTheirPositionWithoutMovingTheCursor)
{
    int box[4] = {-1, -1, -1, -1};
    int zeile = 0;
    Ausgabe a = drucke([&](TOutput& o) {
        o.TextRight(1900, "rechts", o.FontInhalt());
        o.TextCenter(1000, "mitte", o.FontInhalt());
        o.TextLeft(200, "", o.FontInhalt());
        // Empty text leaves the box untouched at -1.
        o.TextRightDim(1800, "", o.FontInhalt(), box[0], box[1], box[2], box[3]);
        EXPECT_EQ(box[0], -1);
        o.TextRightDim(1800, "dim", o.FontInhalt(), box[0], box[1], box[2], box[3]);
        zeile = o.InhaltHeight();
        return true;
    });
    EXPECT_EQ(a.zeilen, (std::vector<std::string>{"text 1900,150 right \"rechts\"",
                                                  "text 1000,150 center \"mitte\"",
                                                  "text 1800,150 right \"dim\""}));
    EXPECT_EQ(a.hoehe, 0);
    // The box filled by TextRightDim spans one content line down from y 150, and none of these
    // calls moves the cursor.
    EXPECT_EQ((std::vector<int>{box[0], box[1], box[2], box[3]}),
              (std::vector<int>{1800, 150, 1800, 150 + zeile}));
}

TEST(TextOutput, MeasuresLinesAndWords)
{
    TraceEngine e;
    const int f = e.out.FontInhalt();
    const int zeile = e.out.Hoehe("Xy", f);
    // Height counts lines, and width is that of the widest line.
    EXPECT_EQ(e.out.Hoehe("eins\nzwei\ndrei", f), 3 * zeile);
    EXPECT_EQ(e.out.Breite("kurz\nviel länger", f), e.out.Breite("viel länger", f));
    EXPECT_EQ(e.out.Breite("", f), 0);
    // The hyphenated word counts only its wider piece, "Gefahrenklasse".
    EXPECT_EQ(e.out.MaxWortbreite("ab Wasser-Gefahrenklasse", f),
              e.out.Breite("Gefahrenklasse", f));
    EXPECT_EQ(e.out.MaxWortbreite("", f), 0);
    // Identifiers are measured whole, not on the pieces between their hyphens and blanks.
    for (const char* wort : {"7664-93-9", "01-2119458838-20-XXXX", "95 - 97 %",
                             "Acute Tox. 4, H302"}) {
        SCOPED_TRACE(wort);
        // Measured inside its text, as the line breaker sees it: the glyph positions are
        // rounded from the text's start, which may add a pixel.
        EXPECT_NEAR(e.out.MaxWortbreite(std::string("Nr. ") + wort + " und", f),
                    e.out.Breite(wort, f), 1);
    }
}

// A composition table laid out into the text column: every identifier is drawn whole.
TEST(MultilineLeft, CompositionTableKeepsItsIdentifiersOnOneLine)
{
    using test::zeile;
    const std::string kopf = zeile("header", {"Stoff", "CAS-Nr.", "EG-Nr.", "Index-Nr.",
                                              "REACH-Nr.", "Gehalt", "Einstufung (CLP)"});
    struct Fall {
        const char* name;
        std::string zeilen;
        std::vector<const char*> ganz;
    };
    const Fall faelle[] = {
        {"fits at the content font",
         zeile("row", {"Schwefelsäure", "7664-93-9", "231-639-5", "016-020-00-8",
                       "01-2119458838-20-XXXX", "95 - 97 %",
                       "Skin Corr. 1A, H314; Met. Corr. 1, H290"}) +
             zeile("row", {"Natriumhydroxid", "1310-73-2", "215-185-5", "011-002-00-6",
                           "01-2119457892-27-XXXX", "\xE2\x89\xA5 1 - < 5 %",
                           "Acute Tox. 4, H302; Skin Corr. 1A, H314"}),
         {"7664-93-9", "231-639-5", "016-020-00-8", "01-2119458838-20-XXXX", "95 - 97 %",
          "1310-73-2", "215-185-5", "011-002-00-6", "01-2119457892-27-XXXX",
          "\xE2\x89\xA5 1 - < 5 %", "Skin Corr. 1A, H314", "Met. Corr. 1, H290",
          "Acute Tox. 4, H302"}},
        // Together the identifiers are wider than the page at the content font: the table
        // steps its fonts down rather than break them.
        {"fits a smaller font",
         zeile("row", {"Tetranatriumethylendiamintetraacetat", "64-02-8", "200-573-9",
                       "607-428-00-2", "01-2119486762-27-XXXX", "1 - 3 %",
                       "Acute Tox. 4, H302; Acute Tox. 4, H332; Eye Dam. 1, H318"}) +
             zeile("row", {"Natriumhydroxid", "1310-73-2", "215-185-5", "011-002-00-6",
                           "01-2119457892-27-XXXX", "1 - 2 %",
                           "Met. Corr. 1, H290; Skin Corr. 1A, H314"}),
         {"64-02-8", "200-573-9", "607-428-00-2", "01-2119486762-27-XXXX", "1 - 3 %",
          "Acute Tox. 4, H302", "Acute Tox. 4, H332", "Eye Dam. 1, H318", "1310-73-2",
          "215-185-5", "011-002-00-6", "01-2119457892-27-XXXX", "Met. Corr. 1, H290",
          "Skin Corr. 1A, H314"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Seven columns of identifiers, laid out between the left and right tabs.
        const std::string tabelle =
            test::tabelle(R"(border="1" cols="7" space="1")", kopf + f.zeilen);
        TraceEngine e;
        e.out.SetOnBody([&](IOutput&, core::TParagraph& p) {
            e.out.MultilineLeft(e.out.Tabs().tabLinks, e.out.FontFeld(), e.out.Tabs().tabLinks,
                                e.out.FontInhalt(), e.out.Tabs().tabRechts, tabelle, 0);
            p = -1;
        });
        // The layout pass runs first, so the table is measured before the print pass draws it.
        ASSERT_TRUE(e.out.DoCalcLayoutNow());
        ASSERT_TRUE(e.out.SetActiveSheet(1));
        std::string gezeichnet;
        for (const std::string& z : test::zeichenZeilen(e.canvas)) {
            if (z.starts_with("text "))
                gezeichnet += z + "\n";
        }
        // Each identifier must appear whole within one drawn text line; a break inside it would
        // leave no line holding it all.
        for (const char* wort : f.ganz)
            EXPECT_NE(gezeichnet.find(wort), std::string::npos) << wort << "\n" << gezeichnet;
    }
}

TEST(MultilineLeft, LongTextsAcrossPagesLandWhereTheLayoutPassPutThem)
{
    TraceEngine e;
    std::string text;
    // 5000 words with a newline after every 50th, more than 32767 bytes in all.
    for (int i = 0; i < 5000; ++i)
        text += "Wort" + std::to_string(i) + (i % 50 == 49 ? "\n" : " ");
    ASSERT_GT(text.size(), 32767u);
    std::map<core::TParagraph, int> layoutY;
    std::map<core::TParagraph, int> druckY;
    std::map<core::TParagraph, int> druckSeite;
    e.out.SetOnBody([&](IOutput&, core::TParagraph& p) {
        (e.out.Layout() == TLayout::lyTested ? druckY : layoutY)[p] = e.out.Vertical();
        druckSeite[p] = e.out.ActivePage();
        if (p % 4 == 0)
            e.out.SetSection("Abschnitt " + std::to_string(p));
        e.out.SetTitle("Feld");
        e.out.MultilineLeft(e.out.Tabs().tabLinks, e.out.FontFeld(), e.out.Tabs().tab50,
                            e.out.FontInhalt(), e.out.Tabs().tabRechts,
                            p == 3 ? std::string_view(text) : std::string_view(text).substr(0, 900),
                            5);
        // Paragraphs 0 to 20, 21 in all, then -1 ends the document.
        p = p < 20 ? p + 1 : -1;
    });
    ASSERT_TRUE(e.out.DoCalcLayoutNow());
    ASSERT_GT(e.out.MaxPage(), 2);
    // Printing every sheet lets druckY see all 21 paragraphs.
    for (int sheet = 1; sheet <= e.out.MaxSheet(); ++sheet)
        ASSERT_TRUE(e.out.SetActiveSheet(sheet));
    EXPECT_EQ(druckY.size(), 21u);
    // Every paragraph must start at the same y in print as in layout.
    EXPECT_EQ(druckY, layoutY);
    // The long paragraph goes on over the pages after its own; the next one follows it on the
    // page where it ends.
    EXPECT_GT(druckSeite[3], druckSeite[2] + 1);
    EXPECT_EQ(druckSeite[4], druckSeite[3]);
}

} // namespace
} // namespace layout

namespace layout {
namespace {

// An engine that collects what goes through TextAusgeben instead of drawing it.
class SammelndeAusgabe : public TOutput {
public:
    std::vector<std::string> texte;
    // Stores the text instead of drawing it, so nothing that comes through here reaches the
    // canvas.
    void TextAusgeben(int, int, std::string_view text, platform::TextAlign) override
    {
        texte.emplace_back(text);
    }
};

TEST(TextAusgeben, DerivedEnginesSeeCentredAndMultiLineTextButNotTextLeft)
{
    test::MapSettings settings;
    platform::TraceCanvas canvas(test::zehnPixelProMm());
    SammelndeAusgabe out;
    out.SetEinstellungen(&settings);
    out.SetCanvas(&canvas);
    out.SetOnBody([&](IOutput&, core::TParagraph& p) {
        out.TextLeft(200, "links", out.FontInhalt());
        out.TextCenter(1000, "mitte", out.FontInhalt());
        out.MultilineLeft(200, out.FontFeld(), 500, out.FontInhalt(), 1900, "eins\nzwei", 0);
        p = -1;
    });
    ASSERT_TRUE(out.SetActiveSheet(1));
    // TextCenter and each line of MultilineLeft pass through TextAusgeben, while TextLeft does
    // not: the canvas's last text is "links", drawn directly.
    EXPECT_EQ(out.texte, (std::vector<std::string>{"mitte", "eins", "zwei"}));
    EXPECT_EQ(test::zeichenZeilen(canvas).back(), "text 200,150 \"links\"");
}

} // namespace
} // namespace layout
