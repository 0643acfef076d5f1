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
