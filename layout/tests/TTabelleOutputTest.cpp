/*
 * Tests the table document. Tabellendokument fixes the date, loads record NC-1001 in en-GB and
 * fills the heading, product and sentence fields. Each test then sets Tabellendaten and either
 * attaches the trace engine or prints through a PDF job. A generated 120-row table must run over
 * pages exactly as the row index of the layout pass says. Empty table text must give one page with
 * both sentences. The record's sample table must print, and as a PDF must pass a PDF/A-3b check
 * and contain expected words.
 */
#include "layout/TTabelleOutput.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/tests/BlattTestSupport.h"
#include "layout/tests/XmlTabelleTestSupport.h"

#include "testsupport/FixedClock.h"

#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include "platform/pdf/check/PdfACheck.h"

#include "core/FileNames.h"
#include "core/ILocaleRes.h"
#include "testsupport/PdfText.h"

#include <algorithm>
#include <map>

namespace layout {
namespace {

using test::BlattUmgebung;
using test::enthaelt;

// Builds a header row and n body rows; the third cell is i % 7, so row 9 reads "Zeile 9", "Stoff
// 9", "2 %".
std::string tabelleMitZeilen(int n)
{
    std::string zeilen = test::zeile("header", {"Nummer", "Stoff", "Anteil"});
    for (int i = 1; i <= n; ++i)
        zeilen += test::zeile("row", {"Zeile " + std::to_string(i), "Stoff " + std::to_string(i),
                                      std::to_string(i % 7) + " %"});
    return test::tabelle("cols=\"3\" border=\"1\"", zeilen);
}

// The body rows a trace printed, as their numbers.
std::vector<int> gedruckteZeilen(const std::vector<std::string>& zeilen)
{
    std::vector<int> nummern;
    for (const std::string& z : zeilen) {
        // Trace lines quote drawn text, so the marker includes the opening quote.
        const auto pos = z.find("\"Zeile ");
        if (pos != std::string::npos)
            nummern.push_back(std::stoi(z.substr(pos + 7)));
    }
    return nummern;
}

struct Tabellendokument {
    explicit Tabellendokument(BlattUmgebung& u) : dokument(&u.e.settings)
    {
        // A fixed date lets the date line of every page be compared with DatumFormatieren of the
        // same day.
        dokument.SetToday([] { return std::chrono::year{2026} / 12 / 13; });
        dokument.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
        dokument.SetUeberschrift("Inhaltsstoffe");
        dokument.Produkt = "Nordhalde Reiniger";
        dokument.Startsatz = "Eröffnungssatz";
        dokument.SchlusssatzTitel = "Hinweis";
        dokument.Schlusssatz = "Schlusssatz";
        dokument.TabellendatenTitel = "Tabelle";
    }
    TTabelleOutput dokument;
};

TEST(TTabelleOutput, LongTableRunsOverPagesWithTheRowsTheLayoutFound)
{
    BlattUmgebung u;
    Tabellendokument t(u);
    t.dokument.Tabellendaten = tabelleMitZeilen(120);
    t.dokument.SetAusgabe(&u.e.out);
    // Attaching the output switches it to landscape.
    EXPECT_EQ(u.e.out.Orientierung(), TPrinterOrientation::poLandscape);
    // The title names the product and its locale, as the files of a batch run do.
    EXPECT_EQ(t.dokument.Titel(), core::DateinameNachModus("1", "Inhaltsstoffe NC-1001 (en-GB)"));
    // The layout is calculated first so MaxPage and Tabellenindex hold the page breaks.
    ASSERT_TRUE(u.e.out.DoCalcLayoutNow());
    const int seiten = u.e.out.MaxPage();
    ASSERT_GE(seiten, 3);

    // Maps the table row a page starts with to the row the next page starts with, as the loop
    // below follows it.
    const std::map<int, int> index = t.dokument.Tabellenindex();
    const std::string datum =
        u.e.out.MyDatenKonverter().DatumFormatieren(std::chrono::year{2026} / 12 / 13);
    ASSERT_NE(datum, "");
    std::vector<int> alle;
    int erwarteterAnfang = 1;
    for (int seite = 1; seite <= seiten; ++seite) {
        SCOPED_TRACE(seite);
        // Only canvas lines added by this page's rendering are examined.
        const auto vorher = static_cast<std::ptrdiff_t>(u.e.canvas.lines().size());
        ASSERT_TRUE(u.e.out.SetActiveSheet(seite));
        const std::vector<std::string> zeilen(u.e.canvas.lines().begin() + vorher,
                                              u.e.canvas.lines().end());
        const std::vector<int> nummern = gedruckteZeilen(zeilen);

        ASSERT_FALSE(nummern.empty());
        // Table row 1 is the header, so body text "Zeile n" is table row n + 1.
        EXPECT_EQ(nummern.front() + 1, std::max(erwarteterAnfang, 2));
        // Each page ends where the layout pass said the next one starts.
        const auto eintrag = index.find(erwarteterAnfang);
        ASSERT_NE(eintrag, index.end());
        // The last body row "Zeile n" is table row n + 1, so the next page must start at n + 2.
        EXPECT_EQ(nummern.back() + 2, eintrag->second);
        erwarteterAnfang = eintrag->second;
        alle.insert(alle.end(), nummern.begin(), nummern.end());
        // The header block on every page: heading, product, language and date of print.
        EXPECT_TRUE(enthaelt(zeilen, "\"Inhaltsstoffe\""));
        EXPECT_TRUE(enthaelt(zeilen, "\"Nordhalde Reiniger\""));
        EXPECT_TRUE(enthaelt(
            zeilen, "\"" + std::string(t.dokument.DruckLocale()->LoadString(1204)) + ":\""));
        EXPECT_TRUE(enthaelt(zeilen, "\"" + datum + "\""));
    }
    // Every row exactly once, in order.
    ASSERT_EQ(alle.size(), 120u);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(alle[static_cast<std::size_t>(i)], i + 1);
}

TEST(TTabelleOutput, TextThatIsNoTableEndsAfterTheTwoSentences)
{
    BlattUmgebung u;
    Tabellendokument t(u);
    // Empty table text: the page holds the opening sentence and the closing sentence with its
    // title.
    t.dokument.Tabellendaten = "";
    t.dokument.SetAusgabe(&u.e.out);
    ASSERT_TRUE(u.e.out.SetActiveSheet(1));
    EXPECT_EQ(u.e.out.MaxPage(), 1);
    const auto zeilen = test::zeichenZeilen(u.e.canvas);
    EXPECT_TRUE(enthaelt(zeilen, "\"Eröffnungssatz\""));
    EXPECT_TRUE(enthaelt(zeilen, "\"Schlusssatz\""));
    EXPECT_TRUE(enthaelt(zeilen, "\"Hinweis\""));
}

TEST(TTabelleOutput, SampleTableTextOfTheDeliveryPrints)
{
    BlattUmgebung u;
    Tabellendokument t(u);
    const auto datensatz = u.laden("NC-1001", "en-GB");
    ASSERT_TRUE(datensatz);
    // The record's Toxtests field holds table XML, as the next assertion checks.
    t.dokument.Tabellendaten = datensatz->KundenDaten().Toxtests;
    ASSERT_TRUE(TXmlTabelle::IstXmlTabelle(t.dokument.Tabellendaten));
    t.dokument.SetAusgabe(&u.e.out);
    ASSERT_TRUE(u.e.out.SetActiveSheet(1));
    EXPECT_GE(t.dokument.Tabellenindex().size(), 1u);
    EXPECT_TRUE(enthaelt(test::zeichenZeilen(u.e.canvas), "\"Tabelle\""));
}

TEST(TTabelleOutput, SampleTableBecomesAConformingPdfWithItsText)
{
    BlattUmgebung u;
    Tabellendokument t(u);
    const auto datensatz = u.laden("NC-1001", "en-GB");
    ASSERT_TRUE(datensatz);
    t.dokument.Tabellendaten = datensatz->KundenDaten().Toxtests;
    t.dokument.SetDruckLand("en-GB");

    const auto ziel = std::filesystem::temp_directory_path() /
                      ("taviro-tabelle-" + std::to_string(::getpid()) + ".pdf");
    PdfJobOptions optionen;
    // A fixed date keeps the job's output independent of the clock.
    optionen.datum = testsupport::kFixedDate;
    TDruckvorgangPdf job(&u.e.settings, optionen);
    auto ergebnis = job.InstruktionDrucken(t.dokument, ziel, 1, 1, 0);
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    // An empty result from the check means no findings.
    EXPECT_TRUE(platform::checkPdfA3b(ziel).empty());

    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(ziel));
    ASSERT_TRUE(pdf);
    std::string text;
    // Collects the UTF-8 text of every page before searching it.
    for (int seite = 0; seite < pdf->pages(); ++seite) {
        std::unique_ptr<poppler::page> page(pdf->create_page(seite));
        const poppler::byte_array utf8 = page->text().to_utf8();
        text.append(utf8.begin(), utf8.end());
    }
    for (const char* erwartet : {"Inhaltsstoffe", "Exposure route", "Species", "oral"})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    std::filesystem::remove(ziel);
}

} // namespace
} // namespace layout
