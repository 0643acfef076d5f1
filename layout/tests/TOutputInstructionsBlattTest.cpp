/*
 * Tests TOutputInstructionsBlatt through TestBlatt. Most cases build a BlattUmgebung, set their
 * options on u.e.settings, build the sheet from those settings and load a customer record by
 * number and locale with laden. They hand that record to SetDatenAnschrift before any header check
 * or printing, because the header, the locales and pattern filling read the record it stores.
 * Printing goes through drucke, which returns the drawn trace as lines such as "text x,y \"...\""
 * and "picture \"...\"". The assertions search those lines with enthaelt, anzahl and the textY and
 * textX helpers below.
 */
#include "layout/TOutput.h"
#include "layout/tests/BlattTestSupport.h"
#include "layout/tests/XmlTabelleTestSupport.h"

#include "core/FileNames.h"
#include "core/ILocaleRes.h"
#include "core/SettingsSections.h"
#include "layout/DocumentSettings.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace layout {
namespace {

using productdata::TKundenKennzeichnung;
using test::anzahl;
using test::BlattUmgebung;
using test::enthaelt;
using test::TestBlatt;
using namespace std::chrono;

// SetDatenAnschrift fills every header field from the record. The name and date come from the
// first Stoffnamen entry, the number from the key given to laden, and the version from
// Version(false). The print locale comes from the locale the record was loaded in.
TEST(TOutputInstructionsBlatt, HeaderDataComeFromTheFirstNameAndTheRecordStaysShared)
{
    BlattUmgebung u;
    auto datensatz = u.laden("NC-1001", "de-DE");
    ASSERT_TRUE(datensatz);
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(datensatz, nullptr);
    const auto& daten = datensatz->KundenDaten();
    EXPECT_EQ(blatt.KopfName, daten.Stoffnamen.front().Stoffname);
    EXPECT_EQ(blatt.KopfNummer, "NC-1001");
    EXPECT_EQ(blatt.KopfVersion, daten.Version(false));
    EXPECT_EQ(blatt.KopfDatum, daten.Stoffnamen.front().Bearbeitet);
    EXPECT_EQ(blatt.DruckLand(), "de-DE");
    ASSERT_NE(blatt.DruckLocale(), nullptr);
    EXPECT_EQ(blatt.DruckLocale()->GetLocale(), "de-DE");
    // The sheet prints the cache's own record, not a copy that could drift from it.
    EXPECT_EQ(blatt.KundenDatensatz().get(), datensatz.get());
}

// The Magic option "XE", which holds an E, makes SetDatenAnschrift leave the header alone. A name
// set beforehand survives, and KopfNummer is never filled.
TEST(TOutputInstructionsBlatt, MagicWithEKeepsAHeaderNameSetBeforehand)
{
    BlattUmgebung u;
    u.e.settings.set(core::kTaviroOptions, layout::setting::Magic.key, "XE");
    TestBlatt blatt(&u.e.settings);
    blatt.KopfName = "Eigener Name";
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    EXPECT_EQ(blatt.KopfName, "Eigener Name");
    EXPECT_TRUE(blatt.KopfNummer.empty());
}

TEST(TOutputInstructionsBlatt, RecordWithoutNamesLeavesTheHeaderEmptyInsteadOfFailing)
{
    // A record built by hand has an empty Stoffnamen list, so front() would have nothing to read.
    // The sheet must check for this rather than fail.
    auto datensatz = std::make_shared<productdata::TKundenDatensatz>();
    datensatz->KundenDaten().Kennung = "4711";
    datensatz->KundenDaten().IsoLocale = "de-DE";
    // The sheet is built with null settings, so this path must not need any option.
    TestBlatt blatt(nullptr);
    blatt.SetDatenAnschrift(datensatz, nullptr);
    EXPECT_TRUE(blatt.KopfName.empty());
    EXPECT_EQ(blatt.Versionsnr(), "");
}

TEST(TOutputInstructionsBlatt, NamePatternsFillEachPlaceholderOnce)
{
    // Each placeholder is replaced at its first occurrence only. Worked traces: "$jj$$mm$$tt$" on
    // 2025-03-05 gives "250305", and in "$m$-$m$" the second $m$ stays literal. $vk$ and $vu$
    // replace only the first dot of "3.1.2", while $v$ keeps the version as it is. $n$ and $s$
    // both give KopfName, $d$ gives DokNummer and $il$ gives the language part "de" of "de-DE".
    auto datensatz = std::make_shared<productdata::TKundenDatensatz>();
    datensatz->KundenDaten().Kennung = "4711";
    datensatz->KundenDaten().IsoLocale = "de-DE";
    datensatz->KundenDaten().DokNummer = "SDB-4711";
    TestBlatt blatt(nullptr);
    blatt.SetDatenAnschrift(datensatz, nullptr);
    // These are set after SetDatenAnschrift, so they overwrite what it filled from the record.
    blatt.KopfNummer = "4711";
    blatt.KopfName = "Reiniger";
    blatt.KopfVersion = "3.1.2";
    blatt.KopfDatum = local_days{year{2025} / March / 5};
    const struct {
        const char* muster;
        const char* erwartet;
    } kFaelle[] = {
        {"$m$_$l$_$jj$$mm$$tt$", "4711_de-DE_250305"},
        {"$m$-$m$", "4711-$m$"},
        {"$vk$ $vu$ $v$", "3,1.2 3_1.2 3.1.2"},
        {"$jjjj$/$n$/$s$/$n$", "2025/Reiniger/Reiniger/$n$"},
        {"$d$ $il$", "SDB-4711 de"},
        {"ohne Platzhalter", "ohne Platzhalter"},
    };
    for (const auto& fall : kFaelle)
        EXPECT_EQ(blatt.NamensparameterEinsetzen(fall.muster), fall.erwartet) << fall.muster;
}

TEST(TOutputInstructionsBlatt, TitleIsThePatternFilledAndMadeFileSafe)
{
    // Titel fills the pattern and passes the result through core::DateinameNachModus with mode
    // "1". The expected value is built with that same call rather than written out.
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    blatt.muster = "SDB $m$ $l$";
    blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
    EXPECT_EQ(blatt.Titel(), core::DateinameNachModus("1", "SDB NC-1001 en-GB"));
}

TEST(TOutputInstructionsBlatt, FooterPrintsTheDocumentNumberPrintedByAndTheSettings)
{
    BlattUmgebung u;
    // FooterC takes the same placeholders as the name patterns. With the fixed day below, "$m$ /
    // $tt$.$mm$.$jjjj$" gives "NC-1001 / 13.12.2026".
    u.e.settings.set(core::kTaviroOptions, "FooterC", "$m$ / $tt$.$mm$.$jjjj$");
    TestBlatt blatt(&u.e.settings);
    // The injected clock makes the date placeholders independent of the day the test runs.
    blatt.SetToday([] { return year{2026} / December / 13; });
    blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
    blatt.SetGedrucktVon("Nordhalde");
    const auto zeilen = u.drucke(blatt, {});
    // The printed-by line joins the document number, phrase 559 and the name set by
    // SetGedrucktVon.
    const std::string gedrucktVon = "\"SDB-1001-en-GB, " + blatt.phrase(559) + " Nordhalde\"";
    EXPECT_TRUE(enthaelt(zeilen, gedrucktVon)) << gedrucktVon;
    EXPECT_TRUE(enthaelt(zeilen, "\"NC-1001 / 13.12.2026\""));
    EXPECT_TRUE(enthaelt(zeilen, "\"" + blatt.phrase(560) + "\""));
    // After loading, the locale "en-GB" is split at the dash into language "en" and country "GB".
    EXPECT_EQ(blatt.IsoSprache(), "en");
    EXPECT_EQ(blatt.IsoLaender(), "GB");
    // ftx0 only becomes positive once the footer has been laid out.
    EXPECT_GT(blatt.ftx0, 0);

    BlattUmgebung ohne;
    // With FooterL set to "ISO", the document-number text does not appear in the footer.
    ohne.e.settings.set(core::kTaviroOptions, "FooterL", "ISO");
    TestBlatt iso(&ohne.e.settings);
    iso.SetDatenAnschrift(ohne.laden("NC-1001", "en-GB"), nullptr);
    EXPECT_FALSE(enthaelt(ohne.drucke(iso, {}), "SDB-1001-en-GB"));
}

TEST(TOutputInstructionsBlatt, GhsPictogramsOfTheProductAreDrawnByResourceNumber)
{
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    int breite = 0;
    int P = 0;
    const auto zeilen = u.drucke(blatt, [&](IOutput& o) {
        P = o.GrafikgroessePixelX();
        // GhsSymboleDrucken returns the width it used for the pictograms flagged for the given
        // restriction field.
        breite = blatt.GhsSymboleDrucken("", o.Tabs().tabLinks, 100, "KennzAbschnitt2");
    });
    // Two pictograms of width P with one gap of P/10 between them. For example, P = 100 gives 100
    // + 10 + 100 = 210.
    EXPECT_EQ(breite, 2 * P + P / 10);
    EXPECT_EQ(anzahl(zeilen, "picture \""), 2);
    EXPECT_TRUE(enthaelt(zeilen, "ghs02")) << "flame";
    EXPECT_TRUE(enthaelt(zeilen, "ghs07")) << "exclamation mark";

    // A place none of the pictograms is flagged for draws none.
    BlattUmgebung keine;
    TestBlatt leer(&keine.e.settings);
    leer.SetDatenAnschrift(keine.laden("NC-1001", "de-DE"), nullptr);
    int nichts = 0;
    EXPECT_EQ(anzahl(keine.drucke(leer,
                                  [&](IOutput& o) {
                                      nichts = leer.GhsSymboleDrucken("", o.Tabs().tabLinks, 100,
                                                                      "KennzAbschnitt16");
                                  }),
                     "picture \""),
              0);
    // With nothing drawn, the returned width is zero or less.
    EXPECT_LT(nichts, 1);
}

TEST(TOutputInstructionsBlatt, GhsCodeTextsAndRowWrap)
{
    BlattUmgebung u;
    // GhsSymbolText "1" adds the code under each pictogram. The code is printed padded with blanks
    // to ten characters, as the expected strings show.
    u.e.settings.set(core::kTaviroOptions, "GhsSymbolText", "1");
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    int P = 0;
    int top = 0;
    const auto zeilen = u.drucke(blatt, [&](IOutput& o) {
        P = o.GrafikgroessePixelX();
        top = o.Vertical();
        // Room for one pictogram only: the second goes to the start of the next row.
        blatt.GhsSymboleDrucken("", o.Tabs().tabRechts - P, 100, "KennzAbschnitt2");
    });
    EXPECT_TRUE(enthaelt(zeilen, "\"GHS02     \""));
    EXPECT_TRUE(enthaelt(zeilen, "\"GHS07     \""));
    std::vector<std::string> bilder;
    for (const std::string& z : zeilen) {
        if (z.starts_with("picture"))
            bilder.push_back(z);
    }
    ASSERT_EQ(bilder.size(), 2u);
    const int Y = u.e.out.GrafikGroessePixelY();
    // One row step is the picture height Y, plus two gaps of 10, plus one content line for the
    // code text. For example, Y = 100 and a line height of 40 give 160.
    const int tiefer = Y + 10 + 10 + u.e.out.InhaltHeight();
    // Both in the same column (the first one's), the second one row lower.
    const auto links = [](const std::string& z) { return z.substr(z.rfind("\" ") + 2, 5); };
    EXPECT_EQ(links(bilder[0]), links(bilder[1]));
    // ",top-" matches the rectangle's top coordinate, followed by the dash before its second
    // corner.
    EXPECT_NE(bilder[0].find("," + std::to_string(top) + "-"), std::string::npos) << bilder[0];
    EXPECT_NE(bilder[1].find("," + std::to_string(top + tiefer) + "-"), std::string::npos)
        << bilder[1];
}

TEST(TOutputInstructionsBlatt, PictogramFieldsPlaceLabelAndContentByLayout)
{
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    platform::DevRect nach0;
    platform::DevRect nach1;
    int P = 0;
    int inhalt = 0;
    const auto zeilen = u.drucke(blatt, [&](IOutput& o) {
        P = o.GrafikgroessePixelX();
        inhalt = o.InhaltHeight();
        platform::DevRect keins{200, 500, 200 + P, 500 + P};
        // This call returns false and draws nothing: only the two FeldInhaltDrucken calls add
        // pictures to the count below.
        EXPECT_FALSE(blatt.FeldInhaltZeichnen(keins, 200, 100, 0, -1, "L", "I"));
        // Layout 0: label at the picture's right edge on its top line, content on its bottom line.
        nach0 = {200, 500, 200 + P, 500 + P};
        // nach0 is passed by reference, and FeldInhaltDrucken moves it on to the next field's
        // place, as the checks after drucke show.
        EXPECT_TRUE(blatt.FeldInhaltDrucken(nach0, 200, 100, false, 20604, "Label", "Inhalt"));
        // Layout 1: label beside, content 1 mm under the picture.
        nach1 = {200, 1000, 200 + P, 1000 + P};
        EXPECT_TRUE(blatt.FeldInhaltDrucken(nach1, 200, 100, true, 20604, "Label", "I"));
    });
    EXPECT_EQ(test::anzahl(zeilen, "picture \""), 2);
    const std::string rechts = std::to_string(200 + P);
    // The label starts with a blank and stands at the picture's right edge, on the picture's top
    // y.
    EXPECT_TRUE(enthaelt(zeilen, "text " + rechts + ",500 \" Label\""));
    // The content's baseline line starts one content height above the picture's bottom: 500 + P -
    // inhalt.
    EXPECT_TRUE(enthaelt(zeilen, "text " + rechts + "," + std::to_string(500 + P - inhalt) +
                                     " \" Inhalt\""));
    EXPECT_TRUE(enthaelt(zeilen, "text " + rechts + ",1000 \" Label\""));
    // In layout 1 the content starts at the picture's bottom plus 10.
    EXPECT_TRUE(enthaelt(zeilen, "," + std::to_string(1000 + P + 10) + " \"I\""));
    // The next field starts a tenth of a picture after this one's texts.
    EXPECT_GT(nach0.left, 200 + P + P / 10);
    // The moved rectangle keeps the picture width P.
    EXPECT_EQ(nach0.right - nach0.left, P);
}

TEST(TOutputInstructionsBlatt, RestrictionFieldsSelectTheirFlag)
{
    // Only SdbAbschnitt16 and EuEtikettKleinGew are set, so only their two field names may pass.
    TKundenKennzeichnung e;
    e.SdbAbschnitt16 = true;
    e.EuEtikettKleinGew = true;
    const struct {
        const char* feld;
        bool ok;
    } kFaelle[] = {{"KennzAbschnitt2", false},    {"KennzAbschnitt16", true},
                   {"KennzEuBesKennz", false},    {"KennzEuEtikKleinVerbr", false},
                   {"KennzEuEtikKleinGew", true}, {"KennzUnbekannt", false}};
    test::LogCapture log;
    for (const auto& fall : kFaelle)
        EXPECT_EQ(TOutputInstructionsBlatt::EinschraenkungOk(e, fall.feld), fall.ok) << fall.feld;
    // Known fields whose flag is false return false silently. Only the unknown field name writes a
    // log entry, which is why exactly one entry is expected.
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].first, core::TMessageId::msgSoftware);
    EXPECT_EQ(log->entries[0].second,
              "Kennzeichnungsprüfung EinschraenkungOk auf Feld KennzUnbekannt");
}

// Every marking built here has SdbAbschnitt2 set, so each one passes the "KennzAbschnitt2"
// restriction used by the print calls.
TKundenKennzeichnung satz(int nummer, std::string name, std::string text)
{
    TKundenKennzeichnung e;
    e.LfdNummer = nummer;
    e.Name = std::move(name);
    e.Text = std::move(text);
    e.SdbAbschnitt2 = true;
    return e;
}

TEST(TOutputInstructionsBlatt, MarkingsPrintGroupCaptionsOnceWithSpaceBetweenGroups)
{
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
    // With divisor 100 the running numbers fall into groups 1, 2, 2, 5 and 5. So 210 and 280 share
    // one caption.
    std::vector<TKundenKennzeichnung> liste = {
        satz(101, "P101", "Allgemein eins"), satz(210, "P210", "Vorsorge eins"),
        satz(280, "P280", "Vorsorge zwei"),  satz(501, "P501", "Entsorgung"),
        satz(502, "P502", "Aus Rohstoff"),
    };
    // A marking flagged AusRohstoff is left out of the print, as the missing "Aus Rohstoff" text
    // shows.
    liste.back().AusRohstoff = true;
    bool gedruckt = false;
    const auto zeilen = u.drucke(blatt, [&](IOutput&) {
        gedruckt = blatt.KennzeichnungenDrucken("Sicherheit", "%s:", 0, true, 100, true,
                                                "KennzAbschnitt2", liste);
    });
    EXPECT_TRUE(gedruckt);
    // Three group captions each print once, even where a group holds two entries. Phrase 848
    // belongs to no printed group.
    for (int p : {844, 847, 846})
        EXPECT_EQ(anzahl(zeilen, "\"" + blatt.phrase(p) + "\""), 1) << p;
    EXPECT_EQ(anzahl(zeilen, "\"" + blatt.phrase(848) + "\""), 0);
    // The format "%s:" is applied to the code name, so P210 prints as "P210:".
    EXPECT_TRUE(enthaelt(zeilen, "\"P210:\""));
    EXPECT_TRUE(enthaelt(zeilen, "\"Vorsorge zwei\""));
    EXPECT_FALSE(enthaelt(zeilen, "Aus Rohstoff"));
    // The heading is printed once for the whole list, not once per group.
    EXPECT_EQ(anzahl(zeilen, "\"Sicherheit\""), 1);

    // A divisor of 0 puts each number in a group of its own instead of dividing by zero.
    BlattUmgebung null;
    TestBlatt zweites(&null.e.settings);
    null.drucke(zweites, [&](IOutput&) {
        EXPECT_TRUE(
            zweites.KennzeichnungenDrucken("S", "", 0, false, 0, false, "KennzAbschnitt2", liste));
    });
}

// The y of the first drawn text line that holds needle.
int textY(const std::vector<std::string>& zeilen, const std::string& needle)
{
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with("text ") && zeile.find(needle) != std::string::npos) {
            // Assumes the trace format "text x,y ..." and reads the y after the first comma. stoi
            // stops at the blank that follows it.
            const std::size_t komma = zeile.find(',');
            return std::stoi(zeile.substr(komma + 1));
        }
    }
    // -1 means no text line held the needle; callers compare against it to test for absence.
    return -1;
}

TEST(TOutputInstructionsBlatt, CombinedCodesKeepTheirStatementOnTheirLine)
{
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
    const std::vector<TKundenKennzeichnung> liste = {
        satz(210, "P210", "Keep away from heat."),
        satz(301, "P301+P330+P331", "IF SWALLOWED: rinse mouth."),
    };
    const auto zeilen = u.drucke(blatt, [&](IOutput&) {
        blatt.KennzeichnungenDrucken("Precautionary", "%s", 0, false, 100000, true,
                                     "KennzAbschnitt2", liste);
    });
    // A code is centred on the first line of its text: the short code shows the offset.
    const int abstand = textY(zeilen, "\"Keep away") - textY(zeilen, "\"P210\"");
    ASSERT_GE(textY(zeilen, "\"P301+P330+P331\""), 0);
    EXPECT_EQ(textY(zeilen, "\"IF SWALLOWED") - textY(zeilen, "\"P301+P330+P331\""), abstand);
}

// Under group headings each precautionary statement stands in the group its code names,
// whatever its running number: prevention, response, storage, disposal, each heading once and
// on the line of its group's first statement.
TEST(TOutputInstructionsBlatt, PrecautionaryStatementsGroupByTheirCode)
{
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
    const std::vector<TKundenKennzeichnung> liste = {
        satz(1, "P210", "Keep away from heat."),
        satz(2, "P233", "Keep container tightly closed."),
        satz(3, "P305+P351+P338", "IF IN EYES: rinse."),
        satz(4, "P403+P235", "Store cool."),
        satz(5, "P501", "Dispose of contents."),
    };
    const auto zeilen = u.drucke(blatt, [&](IOutput&) {
        // With divisor 1000, running numbers 1 to 5 all fall into group 0. Any split into
        // prevention, response, storage and disposal must therefore come from the codes
        // themselves.
        blatt.KennzeichnungenDrucken("Precautionary statements", "%s", 0, true, 1000, true,
                                     "KennzAbschnitt2", liste);
    });
    const int praevention = textY(zeilen, "\"Prevention");
    const int reaktion = textY(zeilen, "\"Response:");
    const int lagerung = textY(zeilen, "\"Storage:");
    const int entsorgung = textY(zeilen, "\"Disposal:");
    ASSERT_GE(praevention, 0);
    EXPECT_EQ(praevention, textY(zeilen, "\"Keep away"));
    EXPECT_LT(textY(zeilen, "\"Keep container"), reaktion);
    EXPECT_EQ(reaktion, textY(zeilen, "\"IF IN EYES"));
    EXPECT_LT(textY(zeilen, "\"IF IN EYES"), lagerung);
    EXPECT_EQ(lagerung, textY(zeilen, "\"Store cool"));
    EXPECT_LT(textY(zeilen, "\"Store cool"), entsorgung);
    EXPECT_EQ(entsorgung, textY(zeilen, "\"Dispose of"));
    // The heading is counted once, so it is not repeated for the group's second statement.
    EXPECT_EQ(std::ranges::count_if(zeilen, [](const std::string& z) {
                  return z.starts_with("text ") && z.find("\"Prevention") != std::string::npos;
              }),
              1);
}

// The x of the first drawn text line that holds needle.
int textX(const std::vector<std::string>& zeilen, const std::string& needle)
{
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with("text ") && zeile.find(needle) != std::string::npos)
            return std::stoi(zeile.substr(5));
    }
    return -1;
}

// A code column too narrow for a combined code: the code stays whole on one line, as the
// regulation writes it. Its text starts beside it where that takes no more height than below
// it; in a narrow column the code takes a line of its own above its text. A short text ends
// below the code, so the next code does not overprint it; a code that is no combined one
// keeps a line of its own.
TEST(TOutputInstructionsBlatt, CombinedCodesStayWholeInANarrowColumn)
{
    const std::string lang = "IF SWALLOWED: rinse mouth. Do NOT induce vomiting. Call a POISON "
                             "CENTER or doctor if you feel unwell. Rinse again.";
    struct Case {
        const char* name;
        bool schmal;  // the text column ends close to the code
        bool daneben; // the text starts beside the code
    };
    const Case kCases[] = {{"wide column", false, true}, {"narrow column", true, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BlattUmgebung u;
        TestBlatt blatt(&u.e.settings);
        blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
        const std::vector<TKundenKennzeichnung> liste = {
            satz(301, "P301+P330+P331", c.schmal ? lang : "IF SWALLOWED."),
            satz(310, "P310", "Call a doctor."),
            satz(9999, "P301P330P331X", "Unbreakable."),
        };
        int zeile = 0;
        int codeEnde = 0;
        const auto zeilen = u.drucke(blatt, [&](IOutput& o) {
            zeile = o.Hoehe("Xy", o.FontInhalt());
            const int links = o.Tabs().tabLinks;
            // The text column starts after the width of "P301+P330+" plus four blanks. That is
            // narrower than the full code, so the combined code cannot fit in its column.
            const int mitte =
                links + o.Breite("P301+P330+", o.FontInhalt()) + o.Breite("    ", o.FontInhalt());
            // The right end of the whole combined code drawn from the left edge.
            codeEnde = links + o.Breite("P301+P330+P331", o.FontInhalt());
            // In the narrow case, the text column ends one "P331  SWALLOWED:" width after its
            // start. In the wide case it reaches the right margin.
            const int rechts = c.schmal ? mitte + o.Breite("P331  SWALLOWED:", o.FontInhalt())
                                        : o.Tabs().tabRechts;
            blatt.SaetzeMitNummernDrucken(links, "", o.FontInhalt(), mitte, liste, o.FontInhalt(),
                                          rechts, "KennzAbschnitt2");
        });
        const int code = textY(zeilen, "\"P301+P330+P331\"");
        const int text = textY(zeilen, "\"IF SWALLOWED");
        ASSERT_GE(code, 0);
        // None of the pieces the code could be broken into at a plus sign may appear as a text of
        // its own.
        for (const char* stueck : {"\"P301+P330+\"", "\"P331\"", "\"P301+\""})
            EXPECT_EQ(textY(zeilen, stueck), -1) << stueck;
        if (c.daneben) {
            EXPECT_EQ(code, text);
            EXPECT_GT(textX(zeilen, "\"IF SWALLOWED"), codeEnde);
            // The short text takes one line, so the next code starts exactly one line below it.
            EXPECT_EQ(textY(zeilen, "\"P310\""), text + zeile);
        } else {
            EXPECT_LT(code, text);
            // In the narrow case the text starts left of the code's end, so it wraps under the
            // code rather than beside it.
            EXPECT_LT(textX(zeilen, "\"IF SWALLOWED"), codeEnde);
        }
        const int eigene = textY(zeilen, "\"P301P330P331X\"");
        EXPECT_EQ(textY(zeilen, "\"Unbreakable"), eigene + zeile);
    }
}

TEST(TOutputInstructionsBlatt, StatementsFollowLabelNumbersAndTheProductFormat)
{
    // NC-1001 in German has product format "2": EUH statements belong, USH ones do not; in US
    // English it has format "A", where the USH statement stands by its wording alone, as no
    // regime numbers it.
    const std::vector<TKundenKennzeichnung> liste = {
        satz(1, "H225", "Flüssigkeit und Dampf leicht entzündbar."),
        satz(2, "EUH066", "Wiederholter Kontakt kann zu spröder Haut führen."),
        satz(3, "USH001", "Nur für Sonderformate."),
    };
    const struct {
        const char* locale;
        const char* labelNumbers;
        std::vector<std::string> erwartet;
        std::vector<std::string> nicht;
    } kFaelle[] = {
        {"de-DE", "1", {"\"H225\"", "\"EUH066\"", "\"Flüssigkeit"}, {"USH001", "Nur für"}},
        {"de-DE", "*", {"\"*\"", "\"Flüssigkeit"}, {"\"H225\"", "Nur für"}},
        {"de-DE", "0", {"Flüssigkeit"}, {"\"H225\"", "\"*\"", "Nur für"}},
        {"en-US", "1", {"\"H225\"", "\"Nur"}, {"USH001", "EUH066", "Wiederholter"}},
    };
    for (const auto& fall : kFaelle) {
        SCOPED_TRACE(std::string(fall.locale) + " " + fall.labelNumbers);
        BlattUmgebung u;
        u.e.settings.set(core::kTaviroOptions, "LabelNumbers", fall.labelNumbers);
        TestBlatt blatt(&u.e.settings);
        blatt.SetDatenAnschrift(u.laden("NC-1001", fall.locale), nullptr);
        const auto zeilen = u.drucke(blatt, [&](IOutput& o) {
            const TabPositionen& t = o.Tabs();
            EXPECT_TRUE(blatt.SaetzeMitNummernDrucken(t.tabLinks, "", o.FontFeld(), t.tab50, liste,
                                                      o.FontInhalt(), t.tabRechts,
                                                      "KennzAbschnitt2"));
            // Printing the statements leaves the output's title empty.
            EXPECT_EQ(o.Title(), "");
        });
        for (const std::string& text : fall.erwartet)
            EXPECT_TRUE(enthaelt(zeilen, text)) << text;
        for (const std::string& text : fall.nicht)
            EXPECT_FALSE(enthaelt(zeilen, text)) << text;
        if (std::string(fall.labelNumbers) == "*") {
            // Two stars: one for each statement the German format keeps, H225 and EUH066.
            EXPECT_EQ(anzahl(zeilen, "\"*\""), 2);
        }
    }
}

// A list printed from its own left edge, as a column of a label is, keeps its marks beside
// its texts there, not at the page's left edge under the text beside it.
TEST(TOutputInstructionsBlatt, LabelNumbersMarkStandsAtTheListsOwnLeftEdge)
{
    BlattUmgebung u;
    u.e.settings.set(core::kTaviroOptions, "LabelNumbers", "*");
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    const std::vector<TKundenKennzeichnung> liste = {satz(1, "H225", "Flüssigkeit.")};
    int links = 0;
    const auto zeilen = u.drucke(blatt, [&](IOutput& o) {
        // The list starts at tab50 instead of the page's left tab.
        links = o.Tabs().tab50;
        blatt.SaetzeMitNummernDrucken(links, "", o.FontFeld(), o.Tabs().tab70, liste,
                                      o.FontInhalt(), o.Tabs().tabRechts, "KennzAbschnitt2");
    });
    // The star stands exactly at the list's own left edge, and its text stands to the right of it.
    EXPECT_EQ(textX(zeilen, "\"*\""), links);
    EXPECT_GT(textX(zeilen, "\"Flüssigkeit."), links);
}

TEST(TOutputInstructionsBlatt, CountryNamesAndAddressLines)
{
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
    const std::string usa = blatt.phrase(1276);
    ASSERT_FALSE(usa.empty());
    // The lookup ignores case: "us" finds phrase 1276. A country without a phrase, such as "IT",
    // gives an empty name.
    EXPECT_EQ(blatt.LandName("us", false), usa);
    EXPECT_EQ(blatt.LandName("IT", false), "");

    const struct {
        const char* land;
        const char* plz;
        bool inland;
        const char* zusatz;
        const char* zeile;
        bool mitLandName;
    } kFaelle[] = {
        {"DE", "20095", true, "", "20095 Hamburg", false},
        {"IT", "20121", false, "", "IT-20121 Hamburg", false},
        {"US", "10001", false, "", "10001 Hamburg", true},
        {"IT", "", false, "", "Hamburg, IT", false},
        {"", "20095", false, "Postfach 12", "20095 Hamburg\r\nPostfach 12", false},
    };
    for (const auto& fall : kFaelle) {
        std::string zeile;
        // landName starts as "alt", to show that AnschriftZeile overwrites it in every case, with
        // an empty string where no name is printed.
        std::string landName = "alt";
        blatt.AnschriftZeile(fall.land, fall.plz, zeile, fall.inland, landName, false, fall.zusatz,
                             "Hamburg");
        EXPECT_EQ(zeile, fall.zeile) << fall.land << fall.plz;
        EXPECT_EQ(landName, fall.mitLandName ? usa : "") << fall.land;
    }
}

TEST(TOutputInstructionsBlatt, WaterHazardClassLineAndJapaneseClass)
{
    auto datensatz = std::make_shared<productdata::TKundenDatensatz>();
    auto& d = datensatz->KundenDaten();
    d.IsoLocale = "en-GB";
    d.Wgk = "1";
    d.WgkText = "slightly hazardous";
    d.WgkKatalognummer = "1234";
    d.WgkMethode = "AwSV";
    d.JpPdscl = 'P';
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(datensatz, nullptr);
    // JpPdscl 'P' maps to phrase 821.
    EXPECT_EQ(blatt.JpPdsclText(), blatt.phrase(821));
    const auto zeilen = u.drucke(blatt, [&](IOutput&) { EXPECT_TRUE(blatt.WgkZeileDrucken()); });
    EXPECT_TRUE(enthaelt(zeilen, "\"" + blatt.phrase(991) + "\""));
    // The water hazard line reads class, " = ", text, then the catalogue number in parentheses
    // after phrase 979, then the method.
    EXPECT_TRUE(enthaelt(zeilen, "1 = slightly hazardous (" + blatt.phrase(979) + " 1234) AwSV"));
}

TEST(TOutputInstructionsBlatt, LogoNeedsAnAddress)
{
    BlattUmgebung u;
    productdata::TAnschriftenKundenModule modul;
    modul.TabelleSetzen(test::kLieferung);
    productdata::TAnschriftDatensatz anschrift;
    // LiesAnschrift reports success with an empty string, which is why the check compares against
    // "".
    ASSERT_EQ(anschrift.LiesAnschrift(modul, "NORDHALDE"), "");
    ASSERT_NE(anschrift.LogoColor(), nullptr);
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), &anschrift);
    // With an address set, the printed-by name defaults to that address's Anzeigename.
    EXPECT_EQ(blatt.GedrucktVon(), anschrift.AnschriftDaten().Anzeigename);
    const auto zeilen = u.drucke(blatt, [&](IOutput&) {
        blatt.LogoZeichnen({1500, 200, 1900, 400}, 1);
    });
    EXPECT_EQ(anzahl(zeilen, "picture \""), 1);

    test::LogCapture log;
    BlattUmgebung ohne;
    TestBlatt ohneAnschrift(&ohne.e.settings);
    const auto leer = ohne.drucke(ohneAnschrift, [&](IOutput&) {
        ohneAnschrift.LogoZeichnen({1500, 200, 1900, 400}, 1);
    });
    // Without an address the logo is skipped, and a msgStop entry is logged instead of a picture.
    EXPECT_EQ(anzahl(leer, "picture \""), 0);
    EXPECT_TRUE(std::any_of(log->entries.begin(), log->entries.end(), [](const auto& entry) {
        return entry.first == core::TMessageId::msgStop &&
               entry.second == "Logo wird nicht angezeigt, da Anschrift nicht gesetzt";
    }));
}

TEST(TOutputInstructionsBlatt, ApprovalStampOnlyWhenSwitchedOn)
{
    for (const bool an : {false, true}) {
        SCOPED_TRACE(an);
        BlattUmgebung u;
        u.e.settings.set(core::kTaviroOptions, "ShowApproved", an ? "1" : "0");
        TestBlatt blatt(&u.e.settings);
        // BrennickGeprueft reads ShowApproved directly, so "0" gives false and "1" gives true.
        EXPECT_EQ(blatt.BrennickGeprueft(), an);
        const auto zeilen = u.drucke(blatt, [&](IOutput&) { blatt.GeprueftStempelZeichnen(true); });
        EXPECT_EQ(anzahl(zeilen, "picture \""), an ? 1 : 0);
        if (an) {
            // Right-aligned at the right margin.
            EXPECT_TRUE(enthaelt(zeilen, "-" + std::to_string(u.e.out.Tabs().tabRechts) + ","));
        }
    }
}

TEST(TOutputInstructionsBlatt, SheetInTwoPrintLanguages)
{
    BlattUmgebung u;
    TestBlatt blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    // The output is attached so that the output's own DruckLand can be checked after the switch.
    blatt.SetAusgabe(&u.e.out);
    test::LogCapture log;
    // The first locale becomes the print locale of both the sheet and the output. The others load
    // as further records and print locales.
    blatt.LocaleWechseln({"fr-FR", "en-GB", "xx-XX"}, u.lader);
    EXPECT_EQ(blatt.DruckLand(), "fr-FR");
    EXPECT_EQ(blatt.Land(), "fr-FR");
    EXPECT_EQ(static_cast<TOutput&>(u.e.out).DruckLand(), "fr-FR");
    // The locale the delivery lacks is reported and left out, never printed from.
    ASSERT_EQ(blatt.KundenDatensaetze().size(), 1u);
    EXPECT_EQ(blatt.KundenDatensaetze()[0]->KundenDaten().IsoLocale, "en-GB");
    ASSERT_EQ(blatt.DruckLocales().size(), 1u);
    EXPECT_EQ(blatt.DruckLocales()[0]->GetLocale(), "en-GB");
    // BlattLocales keeps all three requested locales, including the one that failed to load.
    EXPECT_EQ(blatt.BlattLocales.size(), 3u);
    EXPECT_TRUE(std::any_of(log->entries.begin(), log->entries.end(), [](const auto& entry) {
        return entry.second.find("xx-XX") != std::string::npos;
    }));

    // One locale: no further records, the sheet's own record is reloaded in it.
    blatt.LocaleWechseln({"en-GB"}, u.lader);
    EXPECT_TRUE(blatt.KundenDatensaetze().empty());
    EXPECT_TRUE(blatt.DruckLocales().empty());
    EXPECT_EQ(blatt.Land(), "en-GB");
}

TEST(TOutputInstructionsBlatt, SheetLocaleMarksShortenWhenTheLanguageIsAlone)
{
    TestBlatt blatt(nullptr);
    blatt.BlattLocales = {"de-DE", "de-AT", "fr-FR"};
    // "fr-FR" is the only French entry, so it shortens to "fr". German appears twice, so both
    // German entries keep their country.
    blatt.BlattLocalesBereinigen();
    EXPECT_EQ(blatt.BlattLocales, (core::StringArray{"de-DE", "de-AT", "fr"}));
}

} // namespace
} // namespace layout
