#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"

#include "layout/tests/BlattTestSupport.h"

#include "testsupport/SheetPdfText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace sds {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The text of every page of a PDF file, as a reader sees it.
struct Abschnitt15PdfFall {
    const char* locale;
    std::vector<std::string> enthalten;
    std::vector<std::string> fehlen;
};

TEST(Abschnitt15Pdf, SampleSheetsCarrySectionFifteenWithTheEuParagraphsTheRecordFills)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-abschnitt15-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The German record is sold in the EU as one of its own countries and fills the further EU
    // regulations; the British one lists no EU country and prints its British regulations.
    const Abschnitt15PdfFall faelle[] = {
        {"de-DE",
         {"ABSCHNITT 15: Rechtsvorschriften", "15.1 Vorschriften zu Sicherheit",
          "Nationale Vorschriften - EU-Mitgliedstaaten",
          "Weitere Vorschriften, Beschränkungen und Verbotsverordnungen:",
          "Richtlinie 2012/18/EU (Seveso III): P5c", "ABSCHNITT 16:"},
         {}},
        {"en-GB",
         {"SECTION 15: Regulatory information", "National regulations - Great Britain",
          "SECTION 16:"},
         {"EC member states", "EU Member States"}},
    };
    for (const Abschnitt15PdfFall& fall : faelle) {
        SCOPED_TRACE(fall.locale);
        layout::test::BlattUmgebung u;
        const auto daten = u.laden("NC-1001", fall.locale);
        ASSERT_TRUE(daten);
        const auto klasse = TSdbFactory::InstructionClass(daten->KundenDaten().SdbTyp);
        ASSERT_TRUE(klasse) << klasse.error();
        auto blattZeiger = (*klasse)(&u.e.settings);
        TSdbOutput& blatt = *blattZeiger;
        blatt.SetDatenAnschrift(daten, nullptr);
        const auto ziel = dir / (std::string(fall.locale) + ".pdf");

        const std::string text = testsupport::sheetPdfText(blatt, &u.e.settings, ziel);
        for (const std::string& teil : fall.enthalten)
            EXPECT_THAT(text, HasSubstr(teil));
        for (const std::string& teil : fall.fehlen)
            EXPECT_THAT(text, Not(HasSubstr(teil)));
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sds
