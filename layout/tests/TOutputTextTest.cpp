/*
 * Tests the text export of printed documents. A PDF job given a text output writes the document's
 * lines to a text file, compared with an expected file, and creates no PDF. The target name is
 * built from base directory, subdirectory, identifier and locale, with unsafe characters replaced.
 * Textdokument drives the body through a paragraph counter that yields two pages.
 */
#include "layout/TOutputText.h"

#include "layout/TDruckvorgangPdf.h"
#include "layout/TOutputInstructions.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/file/AtomicFile.h"

#include "testsupport/Golden.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace layout {
namespace {

// Centred and right-aligned texts on one line, a label placed by the title placement, a
// left-aligned text, a measured text and a multi-line text of two paragraphs; the last
// paragraph requests a page break, so the file holds two pages.
class Textdokument : public TOutputInstructions {
public:
    using TOutputInstructions::TOutputInstructions;
    // Registers the body callback on the new output before passing it to the base; a null output
    // only reaches the base.
    void SetAusgabe(IOutput* a) override
    {
        if (a != nullptr)
            a->SetOnBody([this](IOutput&, core::TParagraph& p) { absatz(p); });
        TOutputInstructions::SetAusgabe(a);
    }
    void DoFooter(IOutput&) override {}

private:
    // Steps p through case 0 and case 1, each followed by ++p; any later value prints page two and
    // sets kKeinParagraph, returning before the increment so the body ends.
    void absatz(core::TParagraph& p)
    {
        IOutput& a = *Ausgabe();
        const TabPositionen& t = a.Tabs();
        // The midpoint of the two tab stops, e.g. tabs 200 and 1900 give 1050.
        const int mitte = (t.tabLinks + t.tabRechts) / 2;
        const int f = a.FontInhalt();
        switch (p) {
        case 0: {
            a.TextCenter(mitte, "Mitte", f);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // The rectangle written into x0..y1 is not used afterwards.
            a.TextRightDim(t.tabRechts, "Rechts", f, x0, y0, x1, y1);
            a.VerticalSpace(a.InhaltHeight());
            a.TextLeft(t.tabLinks, "Links fehlt", f);
            // The measured height is not used.
            a.MultilineHoehe("gemessen", t.tabLinks, f, t.tabRechts);
            break;
        }
        case 1:
            a.SetTitle("Etikett");
            a.MultilineLeft(t.tabLinks, f, mitte, f, t.tabRechts, "Absatz eins\r\nAbsatz zwei",
                            a.InhaltHeight());
            // The break puts the default case, and so "Seite zwei", on the second page.
            a.RequestNewPage();
            break;
        default:
            a.TextCenter(mitte, "Seite zwei", f);
            a.VerticalSpace(a.InhaltHeight());
            p = core::kKeinParagraph;
            return;
        }
        ++p;
    }
};

TEST(TOutputText, WritesCollectedLinesAsUtf8WithBomAndCrLf)
{
    // The process id in the directory name keeps parallel runs apart.
    const auto debug = std::filesystem::temp_directory_path() /
                       ("taviro-textexport-" + std::to_string(::getpid()));
    test::MapSettings settings;
    Textdokument dokument(&settings);
    TDruckvorgangPdf job(&settings);
    job.SetTextAusgabe("TOutputText-Export", "de-DE", "4711", debug);
    auto ergebnis = job.InstruktionDrucken(dokument, debug / "nie.pdf", 1, 1, 0);
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    // With a text output set, the job writes no file at the PDF path.
    EXPECT_FALSE(std::filesystem::exists(debug / "nie.pdf"));

    auto inhalt = platform::readWholeFile(debug / "TOutputText-Export" / "4711_de-DE.txt");
    ASSERT_TRUE(inhalt) << inhalt.error();
    EXPECT_TRUE(testsupport::matchesExpectedFile(
        *inhalt, testsupport::sourceDir() / "layout/tests/expected/textexport.txt"));
    std::filesystem::remove_all(debug);
}

TEST(TOutputText, FileNameIsMadeFileSafe)
{
    // The slash in the identifier and the colon in the locale both become underscores, giving
    // 47_11_de_DE.txt inside Export.
    TOutputText text("/tmp/debug");
    text.SetKennung("47/11");
    text.SetIsoCountryLanguage("de:DE");
    text.SetSubDirectory("Export");
    EXPECT_EQ(text.Zieldatei(), std::filesystem::path("/tmp/debug/Export/47_11_de_DE.txt"));
}

} // namespace
} // namespace layout
