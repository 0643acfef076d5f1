#include "layout/TDruckvorgangPrint.h"

#include "core/TLocaleRes.h"
#include "layout/IPrintProgress.h"

#include "layout/tests/LayoutTestSupport.h"
#include "layout/tests/TestDokumente.h"
#include "platform/print/tests/PrintTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <utility>

namespace layout {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using printtest::PrintServiceTest;

struct Fortschritt {
    int seite, seiten, ex, maxEx;
    friend bool operator==(const Fortschritt&, const Fortschritt&) = default;
};

using TDruckvorgangPrintService = PrintServiceTest;

TEST_F(TDruckvorgangPrintService, PrintsTheRangeTwiceAsOneJobOnTheDefaultPrinter)
{
    test::MapSettings settings;
    test::Kapiteldokument dokument(&settings, 3);
    TDruckvorgangPrint job(&settings, cupsd().server());
    std::vector<Fortschritt> schritte;
    job.OnDruckfortschritt = [&](const std::string& titel, int s, int n, int c, int ex) {
        EXPECT_EQ(titel, "Kapiteltest");
        schritte.push_back({s, n, c, ex});
    };
    auto ergebnis =
        job.InstruktionDrucken(dokument, "", {}, 2, 2, 3);
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    EXPECT_EQ(*ergebnis, PrintOutcome::Printed);
    EXPECT_EQ(dokument.Ausgabe(), nullptr);
    EXPECT_THAT(schritte, ElementsAre(Fortschritt{0, 2, 0, 2}, Fortschritt{1, 2, 1, 2},
                                      Fortschritt{2, 2, 1, 2}, Fortschritt{1, 2, 2, 2},
                                      Fortschritt{2, 2, 2, 2}));

    const auto auftrag = cupsd().finishedJob(job.JobId());
    EXPECT_EQ(auftrag.at("job-state"), "completed");
    EXPECT_EQ(cupsd().jobCount("test"), 1);
    const auto pdf = printtest::readPdf(cupsd().deviceFile("test"));
    ASSERT_EQ(pdf.pageTexts.size(), 4u);
    const char* erwartet[] = {"Seite 2", "Seite 3", "Seite 2", "Seite 3"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_THAT(pdf.pageTexts[i], HasSubstr(erwartet[i])) << "page " << i + 1;
}

// A progress window whose Cancel the user presses while the second sheet is announced.
class AbbrechenderDialog : public IPrintProgress {
public:
    void progressBegin(const std::string& message, int steps) override
    {
        nachrichten.push_back(message);
        schritte = steps;
    }
    void progressStep(const std::string& message) override { nachrichten.push_back(message); }
    bool progressCancelled() const override { return nachrichten.size() >= 3; }
    std::vector<std::string> nachrichten;
    int schritte = 0;
};

TEST_F(TDruckvorgangPrintService, CancelInTheProgressDialogSendsNothing)
{
    auto katalog = std::make_shared<core::TLocaleRes>();
    katalog->SetLocale("en-GB");
    core::LocaleRes().set(katalog);
    test::MapSettings settings;
    test::Kapiteldokument dokument(&settings, 3);
    TDruckvorgangPrint job(&settings, cupsd().server());
    AbbrechenderDialog dialog;
    job.SetFortschrittsdialog(&dialog);
    const int vorher = cupsd().jobCount("test");
    auto ergebnis =
        job.InstruktionDrucken(dokument, "", {}, 2, 1, 0);
    core::LocaleRes().reset();
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    EXPECT_EQ(*ergebnis, PrintOutcome::Cancelled);
    EXPECT_EQ(dialog.schritte, 6) << "two copies of three sheets";
    EXPECT_THAT(dialog.nachrichten,
                ElementsAre("\"Kapiteltest\"",
                            "\"Kapiteltest\"\r\nCopy 1 of 2\r\nSheet 1 of 3 is printing ...",
                            "\"Kapiteltest\"\r\nCopy 1 of 2\r\nSheet 2 of 3 is printing ..."));
    EXPECT_EQ(cupsd().jobCount("test"), vorher);
    EXPECT_EQ(dokument.Ausgabe(), nullptr);
}

// On a queue whose paper is Letter, with no choice of the user: a plain sheet is laid out on
// Letter, a label sheet stays A4 once the user agrees, and every job names what it was drawn on.
TEST_F(TDruckvorgangPrintService, PaperFollowsTheQueueExceptForALabelSheet)
{
    const printtest::TemporaryQueue letter(cupsd(), "us-letter", "Letter");
    ASSERT_TRUE(letter.added().ok()) << letter.added().error();
    struct Case {
        const char* what;
        const char* queue;
        int format;
        bool answer;
        bool asked;
        const char* media; // nullptr: nothing sent
        double width;
        double height;
    };
    constexpr Case kCases[] = {
        {"plain sheet, Letter queue", "us-letter", 0, true, false, "na_letter_8.5x11in", 612, 792},
        {"label sheet, Letter queue, sent anyway", "us-letter", 2, true, true, "iso_a4_210x297mm",
         595.3, 841.9},
        {"label sheet, Letter queue, declined", "us-letter", 2, false, true, nullptr, 0, 0},
        {"label sheet, A4 queue", "test", 2, false, false, "iso_a4_210x297mm", 595.3, 841.9},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        cupsd().clear();
        test::MapSettings settings;
        test::Kapiteldokument dokument(&settings, 4);
        TDruckvorgangPrint job(&settings, cupsd().server());
        job.Ausgabe().SetDruckformatIndex(c.format);
        std::vector<PaperMismatch> gefragt;
        job.OnPaperMismatch = [&](const PaperMismatch& m) {
            gefragt.push_back(m);
            return c.answer;
        };
        const int vorher = cupsd().jobCount(c.queue);
        auto ergebnis = job.InstruktionDrucken(dokument, c.queue, {}, 1, 1, 0);
        ASSERT_TRUE(ergebnis) << ergebnis.error();
        EXPECT_EQ(dokument.Ausgabe(), nullptr);
        ASSERT_EQ(gefragt.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(gefragt[0].printer, "us-letter");
            EXPECT_EQ(gefragt[0].printerPaper.name, "na_letter_8.5x11in");
            EXPECT_EQ(gefragt[0].sheetPaper.name, "iso_a4_210x297mm");
        }
        if (c.media == nullptr) {
            EXPECT_EQ(*ergebnis, PrintOutcome::Cancelled);
            EXPECT_EQ(cupsd().jobCount(c.queue), vorher);
            continue;
        }
        EXPECT_EQ(*ergebnis, PrintOutcome::Printed);
        const auto auftrag = cupsd().finishedJob(job.JobId());
        EXPECT_EQ(auftrag.at("job-state"), "completed");
        EXPECT_EQ(auftrag.at("media"), c.media);
        const auto pdf = printtest::readPdf(cupsd().deviceFile(c.queue));
        EXPECT_NEAR(pdf.width, c.width, 0.5);
        EXPECT_NEAR(pdf.height, c.height, 0.5);
        // The engine's sheet is the page it was drawn on, to the millimetre.
        EXPECT_EQ(job.Ausgabe().SheetSizeMm().X, std::lround(c.width / 72 * 25.4));
        EXPECT_EQ(job.Ausgabe().SheetSizeMm().Y, std::lround(c.height / 72 * 25.4));
    }
}

// The entries of a list that runs over several pages, one line each.
std::vector<std::string> eintraege(int anzahl)
{
    std::vector<std::string> namen;
    for (int i = 1; i <= anzahl; ++i)
        namen.push_back("Eintrag " + std::to_string(i));
    return namen;
}

// Pages picked print as the document is shown, on A4, on a queue whose paper is Letter: the
// device gets exactly those pages, each scaled onto Letter. All pages are laid out on Letter.
TEST_F(TDruckvorgangPrintService, PagesPickedPrintAsShownOnOtherPaper)
{
    const printtest::TemporaryQueue letter(cupsd(), "us-letter", "Letter");
    ASSERT_TRUE(letter.added().ok()) << letter.added().error();
    test::MapSettings settings;
    const auto drucken = [&](const char* queue, int von, int bis, std::vector<int> seiten,
                             std::map<std::string, std::string>& auftrag) {
        cupsd().clear();
        test::Testliste liste(&settings, eintraege(400), 1);
        TDruckvorgangPrint job(&settings, cupsd().server());
        job.SetSeitenauswahl(std::move(seiten));
        auto ergebnis = job.InstruktionDrucken(liste, queue, {}, 1, von, bis);
        EXPECT_TRUE(ergebnis) << ergebnis.error();
        auftrag = cupsd().finishedJob(job.JobId());
        return std::pair(printtest::readPdf(cupsd().deviceFile(queue)),
                         job.Ausgabe().SheetSizeMm());
    };
    std::map<std::string, std::string> auftrag;
    const std::vector<std::string> gezeigt = drucken("test", 1, 0, {}, auftrag).first.pageTexts;
    ASSERT_GE(gezeigt.size(), 5u);
    const int letzte = static_cast<int>(gezeigt.size());

    struct Case {
        const char* what;
        int von;
        int bis;
        std::vector<int> seiten;
        std::vector<int> gedruckt; // the sheets the device gets; empty: von to the last
        const char* pageRanges;
    };
    const Case cases[] = {
        {"page list 2,4", 2, 4, {2, 4}, {2, 3, 4}, "1-1,3-3"},
        {"the current page", 3, 3, {}, {3}, nullptr},
        {"page 4 to the end", 4, 0, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [pdf, blatt] = drucken("us-letter", c.von, c.bis, c.seiten, auftrag);
        std::vector<int> gedruckt = c.gedruckt;
        for (int s = c.von; c.gedruckt.empty() && s <= letzte; ++s)
            gedruckt.push_back(s);
        ASSERT_EQ(pdf.pageTexts.size(), gedruckt.size());
        for (std::size_t i = 0; i < gedruckt.size(); ++i)
            EXPECT_EQ(pdf.pageTexts[i], gezeigt[static_cast<std::size_t>(gedruckt[i] - 1)])
                << "page " << i + 1;
        EXPECT_NEAR(pdf.width, 612, 0.5);
        EXPECT_NEAR(pdf.height, 792, 0.5);
        EXPECT_EQ(blatt.X, 210) << "laid out on the sheet shown";
        EXPECT_EQ(blatt.Y, 297);
        EXPECT_EQ(auftrag["media"], "na_letter_8.5x11in");
        EXPECT_EQ(auftrag.count("page-ranges") ? auftrag["page-ranges"] : "",
                  c.pageRanges ? c.pageRanges : "");
    }

    SCOPED_TRACE("all pages");
    const auto [alle, blatt] = drucken("us-letter", 1, 0, {}, auftrag);
    ASSERT_FALSE(alle.pageTexts.empty());
    EXPECT_NE(alle.pageTexts[0], gezeigt[0]) << "Letter holds fewer lines";
    EXPECT_NEAR(alle.width, 612, 0.5);
    EXPECT_EQ(blatt.X, 216);
    EXPECT_EQ(blatt.Y, 279);
}

// A queue whose paper is smaller than A5 is named, with its paper and what to do, before the
// document is laid out; A5 itself still takes a document.
TEST_F(TDruckvorgangPrintService, APaperTooSmallIsNamedBeforeAnythingIsLaidOut)
{
    const printtest::TemporaryQueue karte(cupsd(), "karte-4x6", "w288h432");
    ASSERT_TRUE(karte.added().ok()) << karte.added().error();
    const printtest::TemporaryQueue a5(cupsd(), "a5", "A5");
    ASSERT_TRUE(a5.added().ok()) << a5.added().error();
    struct Case {
        const char* queue;
        int format;
        bool printed;
    };
    constexpr Case kCases[] = {
        {"karte-4x6", 0, false},
        {"a5", 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.queue);
        test::MapSettings settings;
        test::Kapiteldokument dokument(&settings, 2);
        TDruckvorgangPrint job(&settings, cupsd().server());
        job.Ausgabe().SetDruckformatIndex(c.format);
        int schritte = 0;
        job.OnDruckfortschritt = [&](const std::string&, int, int, int, int) { ++schritte; };
        auto ergebnis = job.InstruktionDrucken(dokument, c.queue, {}, 1, 1, 0);
        EXPECT_EQ(dokument.Ausgabe(), nullptr);
        if (c.printed) {
            ASSERT_TRUE(ergebnis) << ergebnis.error();
            EXPECT_EQ(cupsd().jobCount(c.queue), 1);
            continue;
        }
        ASSERT_FALSE(ergebnis);
        EXPECT_EQ(ergebnis.error(),
                  "Der Drucker karte-4x6 druckt auf 4x6 (102 x 152 mm), das ist zu klein für "
                  "dieses Dokument. Wählen Sie einen anderen Drucker oder stellen Sie für diesen "
                  "Drucker Papier von mindestens A5 (148 x 210 mm) ein, z. B. A4 oder Letter.");
        EXPECT_EQ(schritte, 0) << "nothing is laid out";
        EXPECT_EQ(cupsd().jobCount(c.queue), 0);
    }
}

TEST_F(TDruckvorgangPrintService, APrinterTheServiceDoesNotOfferIsAnErrorNamingIt)
{
    test::MapSettings settings;
    test::Kapiteldokument dokument(&settings, 1);
    TDruckvorgangPrint job(&settings, cupsd().server());
    const int vorher = cupsd().jobCount("test");
    auto ergebnis = job.InstruktionDrucken(dokument, "Fax im Keller", {}, 1, 1, 0);
    ASSERT_FALSE(ergebnis);
    EXPECT_THAT(ergebnis.error(), HasSubstr("printer Fax im Keller: "));
    EXPECT_EQ(cupsd().jobCount("test"), vorher) << "nothing goes to the default printer";
    EXPECT_EQ(dokument.Ausgabe(), nullptr);
}

} // namespace
} // namespace layout
