#include "sds/TSdbOutput.h"

#include "sds/TSdbFactory.h"

#include "core/ILocaleRes.h"
#include "layout/tests/BlattTestSupport.h"

#include "testsupport/PdfText.h"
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

struct Abschnitt16SprachFall {
    const char* locale;
    const char* kapitel;
    const char* grund;
    const char* hinweis;
};

TEST(Abschnitt16Pdf, SectionSixteenReadsBackFromTheSheet)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-sds16-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const Abschnitt16SprachFall& f :
         {Abschnitt16SprachFall{"en-GB", "SECTION 16: Other information", "Section 8 revised",
                     "The information is based on our present knowledge."},
          Abschnitt16SprachFall{"de-DE", "ABSCHNITT 16: Sonstige Angaben", "Abschnitt 8 überarbeitet",
                     "Die Angaben stützen sich auf den heutigen Stand unserer Kenntnisse."}}) {
        SCOPED_TRACE(f.locale);
        layout::test::BlattUmgebung u;
        auto d = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", f.locale));
        auto& k = d->KundenDaten();
        k.Aenderungsgrund = f.grund;
        k.Abschnitt16Hinweis = f.hinweis;
        const auto klasse = TSdbFactory::InstructionClass(k.SdbTyp);
        ASSERT_TRUE(klasse) << klasse.error();
        auto blattZeiger = (*klasse)(&u.e.settings);
        TSdbOutput& blatt = *blattZeiger;
        blatt.SetDatenAnschrift(d, nullptr);
        const auto ziel = dir / (std::string(f.locale) + ".pdf");

        const std::string text = testsupport::sheetPdfText(blatt, &u.e.settings, ziel);
        EXPECT_THAT(text, HasSubstr(f.kapitel));
        EXPECT_THAT(text, HasSubstr(f.grund));
        EXPECT_THAT(text, HasSubstr(f.hinweis));
        EXPECT_THAT(text, HasSubstr(blatt.DruckLocale()->LoadString(996)));
        for (const auto& satz : k.GhsHSaetze) {
            if (satz.SdbAbschnitt16 && satz.Name != "-") {
                EXPECT_THAT(text, HasSubstr(satz.Name + " ="));
            }
        }
        EXPECT_THAT(text, HasSubstr(k.QRURL));
    }
    std::filesystem::remove_all(dir);
}

// Longer and longer other information pushes the end of the sheet down the page, so that in
// some cases the QR block would no longer fit below the disclaimer: it then moves to the next
// page together with the disclaimer and never stands alone there.
TEST(Abschnitt16Pdf, QrBlockStaysOnThePageOfTheDisclaimer)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-sds16-qr-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string hinweis = "Die Angaben stützen sich auf den heutigen Stand";
    std::string zeilen = "Sonstige Angaben";
    for (int fall = 0; fall < 16; ++fall) {
        SCOPED_TRACE(fall);
        layout::test::BlattUmgebung u;
        auto d = std::make_shared<productdata::TKundenDatensatz>(*u.laden("NC-1001", "de-DE"));
        auto& k = d->KundenDaten();
        k.Sonstiges = zeilen;
        zeilen += "\r\nZeile\r\nZeile\r\nZeile";
        const auto klasse = TSdbFactory::InstructionClass(k.SdbTyp);
        ASSERT_TRUE(klasse) << klasse.error();
        auto blatt = (*klasse)(&u.e.settings);
        blatt->SetDatenAnschrift(d, nullptr);
        const auto ziel = dir / ("qr-" + std::to_string(fall) + ".pdf");
        ASSERT_FALSE(testsupport::sheetPdfText(*blatt, &u.e.settings, ziel).empty());
        const std::vector<std::string> seiten = testsupport::pdfSeitenTexte(ziel);
        int mitQr = 0;
        for (const std::string& seite : seiten) {
            if (seite.find(k.QRURL) == std::string::npos)
                continue;
            ++mitQr;
            EXPECT_THAT(seite, HasSubstr(hinweis));
        }
        EXPECT_EQ(mitQr, 1);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sds
