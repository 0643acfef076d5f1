#include "layout/TDruckvorgangPrint.h"

#include "core/TLocaleRes.h"
#include "layout/IPrintProgress.h"

#include "layout/tests/LayoutTestSupport.h"
#include "layout/tests/TestDokumente.h"
#include "platform/print/tests/PrintTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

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
