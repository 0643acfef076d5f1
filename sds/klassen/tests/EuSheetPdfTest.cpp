#include "sds/TSdbOutput.h"
#include "sds/tests/SampleSheetPdf.h"

#include "layout/tests/BlattTestSupport.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TextOrder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace sds {
namespace {

using testsupport::inOrder;

// The EU sheet of a sample product as a reader sees it in the PDF.
std::string euSheetText(const std::string& kennung, const std::string& locale)
{
    layout::test::BlattUmgebung u;
    const auto blatt = test::sampleSheet(u, kennung, locale);
    if (!blatt)
        return {};
    testsupport::TempFolder ordner;
    return testsupport::sheetPdfText(*blatt, &u.e.settings,
                                     ordner.path() / (kennung + "-" + locale + ".pdf"));
}

struct Erwartung {
    const char* kennung;
    const char* locale;
    const char* anker;
    const char* ende;
    std::vector<std::string> teile;
};

void pruefen(const std::vector<Erwartung>& erwartungen)
{
    for (const Erwartung& e : erwartungen) {
        SCOPED_TRACE(std::string(e.kennung) + " " + e.locale);
        const std::string text = euSheetText(e.kennung, e.locale);
        EXPECT_TRUE(inOrder(text, e.anker, e.ende, e.teile));
    }
}

TEST(EuSheetPdf, UsesAdvisedAgainstReadBackUnderTheRelevantUses)
{
    pruefen({
        {"NC-1002",
         "en-GB",
         "1.2 Relevant identified uses",
         "1.3 ",
         {"Industrial use as basic chemical",
          "Uses advised against:", "Not for members of the general public", "2019/1148"}},
        {"NC-1006",
         "en-GB",
         "1.2 Relevant identified uses",
         "1.3 ",
         {"Uses advised against:", "Not for members of the general public"}},
        {"NC-1006",
         "de-DE",
         "1.2 Relevante identifizierte Verwendungen",
         "1.3 ",
         {"Verwendungen, von denen abgeraten wird:", "Nicht für private Verbraucher"}},
    });
}

TEST(EuSheetPdf, MixturesReadBackTheirSpecialLabelling)
{
    pruefen({
        {"NC-3001",
         "en-GB",
         "2.2 Label elements",
         "2.3 ",
         {"Special labelling", "Text for labelling:", "xylene; ethylbenzene"}},
        {"NC-2001",
         "de-DE",
         "2.2 Kennzeichnungselemente",
         "2.3 ",
         {"Besondere Kennzeichnung", "Text für die Kennzeichnung:",
          "Alkohole, C12-14, ethoxyliert; Natriumhydroxid", "nichtionische Tenside"}},
    });
}

TEST(EuSheetPdf, ConsumerProductReadsBackItsSmallPackageLabelling)
{
    struct Fall {
        const char* locale;
        const char* block;
        const char* ende;
        std::vector<std::string> teile;
        const char* abschnitt22;
        std::vector<std::string> alleSaetze; // of section 2, printed without their codes
    };
    // The flammability and eye irritation statements and their precautions may go on a bottle
    // of 100 mL; drowsiness stays for consumers, with the consumer precautions.
    const Fall faelle[] = {
        {"de-DE",
         "Kennzeichnung von Verpackungen mit einem Inhalt von <= 125 ml",
         "ABSCHNITT 16",
         {"Signalwort:", "Gefahr", "Gefahrenhinweise:", "H336",
          "Kann Schläfrigkeit und Benommenheit verursachen.", "Sicherheitshinweise:", "P101",
          "P102", "P261", "P501"},
         "2.2 Kennzeichnungselemente",
         {"Flüssigkeit und Dampf leicht entzündbar.", "Verursacht schwere Augenreizung.",
          "Kann Schläfrigkeit und Benommenheit verursachen."}},
        {"en-GB",
         "Labelling of packaging with <= 125mL content",
         "SECTION 16",
         {"Signal word:", "Danger", "Hazard statements:", "H336",
          "May cause drowsiness or dizziness.", "Precautionary statements:", "P101", "P102", "P261",
          "P501"},
         "2.2 Label elements",
         {"Highly flammable liquid and vapour.", "Causes serious eye irritation.",
          "May cause drowsiness or dizziness."}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.locale);
        const std::string text = euSheetText("NC-4001", fall.locale);
        EXPECT_TRUE(inOrder(text, fall.block, fall.ende, fall.teile));
        const std::size_t block = text.find(fall.block);
        ASSERT_NE(block, std::string::npos);
        const std::string kleinmenge = text.substr(block, text.find(fall.ende, block) - block);
        for (const char* fehlt : {"H225", "H319", "P210", "P305+P351+P338"})
            EXPECT_EQ(kleinmenge.find(fehlt), std::string::npos) << fehlt;
        // Section 2 keeps every element.
        EXPECT_TRUE(inOrder(text, fall.abschnitt22, fall.block, fall.alleSaetze));
    }
}

} // namespace
} // namespace sds
