#include "sds/TSdbOutput.h"

#include "sds/SdbKapitel.h"
#include "sds/klassen/TSdbEu2020Output.h"
#include "sds/tests/SdbBlatt.h"

#include "core/ILocaleRes.h"
#include "layout/TDruckvorgangPdf.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"

#include "testsupport/FixedClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace sds {
namespace {

using test::SdbBlatt;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The pages of a sheet laid out alone.
int seitenAllein(layout::test::BlattUmgebung& u, layout::TOutputInstructionsBlatt::Datensatz daten)
{
    TSdbEu2020Output blatt(&u.e.settings);
    blatt.SetDatenAnschrift(std::move(daten), nullptr);
    blatt.SetAusgabe(&u.e.out);
    EXPECT_TRUE(u.e.out.DoCalcLayoutNow());
    return u.e.out.MaxPage();
}

// The German record has format '2', the English one 'g': the sheet is an EU 2020 sheet, and
// the English language prints with its order rather than being left without one.
TEST_F(SdbBlatt, FurtherLanguageOfAnotherFormatPrintsWithTheSheetsOrderOnItsOwnPages)
{
    const auto deutsch = u.laden("NC-1001", "de-DE");
    const auto englisch = u.laden("NC-1001", "en-GB");
    ASSERT_EQ(deutsch->KundenDaten().SdbTyp, '2');
    ASSERT_EQ(englisch->KundenDaten().SdbTyp, 'g');
    auto englischAlsEu2020 = std::make_shared<productdata::TKundenDatensatz>(*englisch);
    englischAlsEu2020->KundenDaten().SdbTyp = '2';
    const int seitenDeutsch = seitenAllein(u, deutsch);
    const int seitenEnglisch = seitenAllein(u, englischAlsEu2020);

    TSdbEu2020Output blatt(&u.e.settings);
    blatt.SetDatenAnschrift(deutsch, nullptr);
    blatt.LocaleWechseln({"de-DE", "en-GB"}, u.lader);
    const auto zeilen = drucke(blatt);

    EXPECT_EQ(blatt.SprachAnzahl(), 2u);
    EXPECT_EQ(u.e.out.MaxPage(), seitenDeutsch + seitenEnglisch);
    // Sixteen sections and the exposure-scenario annex in each language.
    ASSERT_EQ(kapitel.size(), 34u);
    EXPECT_TRUE(kapitel[0].starts_with("ABSCHNITT 1")) << kapitel[0];
    EXPECT_TRUE(kapitel[17].starts_with("SECTION 1")) << kapitel[17];
    EXPECT_TRUE(kapitel[32].starts_with("SECTION 16")) << kapitel[32];
    EXPECT_EQ(blatt.SdbTyp(), '2');
    EXPECT_NE(log().find("the record in en-GB has another format code and prints in the "
                         "sheet's format '2'"),
              std::string::npos)
        << log();
    // The cached records keep their own codes, and the sheet ends on its main language.
    EXPECT_EQ(englisch->KundenDaten().SdbTyp, 'g');
    EXPECT_EQ(blatt.KundenDaten().IsoLocale, "de-DE");
}

TEST_F(SdbBlatt, SheetPrintsAtMostThreeLanguages)
{
    TSdbEu2020Output blatt(&u.e.settings);
    EXPECT_EQ(blatt.MaxLocaleAnzahl(), 3u);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    blatt.LocaleWechseln({"de-DE", "fr-FR", "en-GB", "en-US"}, u.lader);
    drucke(blatt);
    EXPECT_EQ(blatt.SprachAnzahl(), 3u);
    EXPECT_EQ(kapitel.size(), 51u);
}

// The engine lays a document out in one set of standard fonts; a language that needs another
// (Chinese beside German) would restart the layout for ever, so it is refused.
TEST_F(SdbBlatt, LanguageThatNeedsAnotherFontIsLeftOutAndLogged)
{
    TSdbEu2020Output blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    blatt.LocaleWechseln({"de-DE", "zh-CN", "en-GB"}, u.lader);
    drucke(blatt);
    EXPECT_EQ(blatt.SprachAnzahl(), 2u);
    EXPECT_EQ(kapitel.size(), 34u);
    EXPECT_NE(log().find("print language zh-CN needs other fonts than de-DE and is left out"),
              std::string::npos)
        << log();
}

TEST(TSdbOutputSprachenPdf, TwoLanguageSheetIsOnePdfWithEachLanguageFromANewPage)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-sdssprachen-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    layout::test::BlattUmgebung u;
    TSdbEu2020Output blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "de-DE"), nullptr);
    blatt.LocaleWechseln({"de-DE", "en-GB"}, u.lader);
    layout::PdfJobOptions optionen;
    optionen.datum = testsupport::kFixedDate;
    layout::TDruckvorgangPdf job(&u.e.settings, optionen);
    job.Ausgabe().SetPictureLibrary(u.pictures.get());
    const auto ziel = dir / "sheet.pdf";
    auto ergebnis = job.InstruktionDrucken(blatt, ziel, 1, 1, 0);
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    EXPECT_THAT(platform::checkPdfA3b(ziel), IsEmpty());

    const std::vector<std::string> seiten = platform::test::pdfSeitenTexte(ziel);
    ASSERT_GE(seiten.size(), 2u);
    EXPECT_THAT(seiten.front(), HasSubstr("ABSCHNITT 1:"));
    std::size_t ersteEnglische = 0;
    while (ersteEnglische < seiten.size() &&
           seiten[ersteEnglische].find("SECTION 1:") == std::string::npos)
        ++ersteEnglische;
    ASSERT_LT(ersteEnglische, seiten.size());
    EXPECT_THAT(seiten[ersteEnglische], Not(HasSubstr("ABSCHNITT")));
    // The German sheet ends with its section 16 on the pages before; its last page is German.
    std::string deutsch;
    for (std::size_t i = 0; i < ersteEnglische; ++i)
        deutsch += seiten[i];
    EXPECT_THAT(deutsch, HasSubstr("ABSCHNITT 16:"));
    EXPECT_THAT(seiten[ersteEnglische - 1], HasSubstr("Seite:"));
    EXPECT_THAT(seiten[ersteEnglische - 1], Not(HasSubstr("SECTION")));
    EXPECT_THAT(deutsch, Not(HasSubstr("SECTION 16:")));
    std::string englischerTeil;
    for (std::size_t i = ersteEnglische; i < seiten.size(); ++i)
        englischerTeil += seiten[i];
    EXPECT_THAT(englischerTeil, HasSubstr("SECTION 16:"));
    EXPECT_THAT(seiten.back(), HasSubstr("Exposure Scenario"));
    std::filesystem::remove_all(dir);
}

// The pages of a sheet printed in the given languages, read back from its PDF.
std::vector<std::string> pdfSeiten(const std::vector<std::string>& ALocales)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-sdsfuss-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    layout::test::BlattUmgebung u;
    TSdbEu2020Output blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", ALocales.front()), nullptr);
    blatt.LocaleWechseln(core::StringArray(ALocales.begin(), ALocales.end()), u.lader);
    layout::PdfJobOptions optionen;
    optionen.datum = std::chrono::sys_seconds{std::chrono::seconds{1797147112}};
    layout::TDruckvorgangPdf job(&u.e.settings, optionen);
    job.Ausgabe().SetPictureLibrary(u.pictures.get());
    const auto ziel = dir / "sheet.pdf";
    auto ergebnis = job.InstruktionDrucken(blatt, ziel, 1, 1, 0);
    EXPECT_TRUE(ergebnis) << ergebnis.error();
    std::vector<std::string> seiten = platform::test::pdfSeitenTexte(ziel);
    std::filesystem::remove_all(dir);
    return seiten;
}

// The page head names the language of its page.
bool englisch(const std::string& seite)
{
    static const std::regex sprache(R"(Language:\s+en-GB)");
    return std::regex_search(seite, sprache);
}

// A page without its page numbers, which count the pages of the whole sheet.
std::string ohneSeitenzahl(const std::string& seite)
{
    // The footer's page count and the page references to the exposure-scenario annex both
    // depend on the place of the language in the sheet.
    static const std::regex seitenzahl(R"(Page:\s+[0-9]+ of [0-9]+)");
    static const std::regex verweis(R"(Page [0-9]+)");
    return std::regex_replace(std::regex_replace(seite, seitenzahl, "Page:"), verweis, "Page");
}

TEST(TSdbOutputSprachenPdf, EachLanguageHasItsOwnFooterWhateverTheOrder)
{
    const std::vector<std::string> deEn = pdfSeiten({"de-DE", "en-GB"});
    const std::vector<std::string> enDe = pdfSeiten({"en-GB", "de-DE"});
    ASSERT_FALSE(deEn.empty());
    ASSERT_EQ(deEn.size(), enDe.size());
    for (const auto* seiten : {&deEn, &enDe}) {
        for (std::size_t i = 0; i < seiten->size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            const std::string& seite = (*seiten)[i];
            if (englisch(seite)) {
                EXPECT_THAT(seite, HasSubstr("SDB-1001-en-GB, printed by"));
                EXPECT_THAT(seite, Not(HasSubstr("SDB-1001-de-DE")));
            } else {
                EXPECT_THAT(seite, HasSubstr("SDB-1001-de-DE, gedruckt von"));
                EXPECT_THAT(seite, Not(HasSubstr("SDB-1001-en-GB")));
            }
        }
    }
    // The English part reads the same, first or second.
    std::vector<std::string> englischZweiter;
    std::vector<std::string> englischErster;
    for (const std::string& seite : deEn) {
        if (englisch(seite))
            englischZweiter.push_back(ohneSeitenzahl(seite));
    }
    for (const std::string& seite : enDe) {
        if (englisch(seite))
            englischErster.push_back(ohneSeitenzahl(seite));
    }
    ASSERT_FALSE(englischErster.empty());
    EXPECT_EQ(englischErster, englischZweiter);
}

} // namespace
} // namespace sds
