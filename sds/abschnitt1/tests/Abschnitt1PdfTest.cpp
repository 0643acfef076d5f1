#include "sds/TSdbOutput.h"

#include "core/ILocaleRes.h"
#include "layout/tests/BlattTestSupport.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"

#include "testsupport/SheetPdfText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include <unistd.h>

namespace sds {
namespace {


// The text of every page of a PDF file.
// The text with every run of white space (line breaks, the gap between label and value
// columns) as one blank, as a reader takes it in.
std::string einfacheLeerzeichen(const std::string& text)
{
    static const std::regex kLeerraum(R"(\s+)");
    return std::regex_replace(text, kLeerraum, " ");
}

// Whether the value follows the label, with only white space between them.
::testing::AssertionResult hatPaar(const std::string& text, const std::string& label,
                                   const std::string& wert)
{
    if (text.find(einfacheLeerzeichen(label + " " + wert)) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << label << "\" is not followed by \"" << wert << "\"";
}

class Abschnitt1Pdf : public ::testing::TestWithParam<const char*> {};

TEST_P(Abschnitt1Pdf, SampleSheetShowsTheIdentificationOfProductSupplierAndEmergencyNumber)
{
    const std::string locale = GetParam();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-sds1pdf-" + std::to_string(::getpid()) + "-" + locale);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    layout::test::BlattUmgebung u;
    productdata::TAnschriftenKundenModule modul;
    modul.TabelleSetzen(layout::test::kLieferung);
    productdata::TAnschriftDatensatz anschrift;
    ASSERT_EQ(anschrift.LiesAnschrift(modul, "NORDHALDE"), "");
    const auto daten = u.laden("NC-1001", locale);
    ASSERT_TRUE(daten);
    TSdbOutput blatt(&u.e.settings, daten->KundenDaten().SdbTyp == 'g'
                                        ? SdbClass::TSdbGbOutput
                                        : SdbClass::TSdbEu2020Output);
    blatt.SetDatenAnschrift(daten, &anschrift);
    const auto ziel = dir / "sheet.pdf";

    const std::string text =
        einfacheLeerzeichen(testsupport::sheetPdfText(blatt, &u.e.settings, ziel));
    const productdata::TKundenStammdaten& d = daten->KundenDaten();
    const productdata::TAnschriftRecord& a = anschrift.AnschriftDaten();
    const auto phrase = [&](int n) { return std::string(blatt.DruckLocale()->LoadString(n)); };
    // Header and first chapter.
    EXPECT_THAT(text, ::testing::HasSubstr("NC-1001"));
    EXPECT_THAT(text, ::testing::HasSubstr(phrase(1017)));
    EXPECT_THAT(text, ::testing::HasSubstr("1.1 " + phrase(830)));
    EXPECT_TRUE(hatPaar(text, phrase(1007) + ":", d.Stoffnamen.front().Stoffname));
    // The British sheet has no UK REACH number yet and says so under the GB importer.
    if (d.SdbTyp == 'g') {
        EXPECT_TRUE(d.ReachNummer.empty());
        EXPECT_THAT(text, ::testing::HasSubstr("no UK REACH registration number"));
    } else {
        EXPECT_TRUE(hatPaar(text, phrase(851) + ":", d.ReachNummer));
    }
    EXPECT_TRUE(hatPaar(text, "1.3 " + phrase(516), phrase(1008)));
    EXPECT_TRUE(hatPaar(text, phrase(1008), a.Name1));
    EXPECT_TRUE(hatPaar(text, phrase(1012), a.Strasse1));
    EXPECT_TRUE(hatPaar(text, phrase(1010), a.PlzStrasse + " " + a.Ort1));
    EXPECT_TRUE(hatPaar(text, phrase(1014), a.Telefon));
    EXPECT_TRUE(hatPaar(text, phrase(518), a.Email));
    const std::string notruf = d.Notfallauskunft.substr(0, d.Notfallauskunft.find_first_of("\r\n"));
    EXPECT_TRUE(hatPaar(text, "1.4 " + phrase(807), notruf));
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Locales, Abschnitt1Pdf, ::testing::Values("en-GB", "de-DE"),
                         [](const ::testing::TestParamInfo<const char*>& fall) {
                             return std::string(fall.param) == "en-GB" ? "enGB" : "deDE";
                         });

} // namespace
} // namespace sds
