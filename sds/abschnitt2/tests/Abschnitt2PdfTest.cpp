#include "sds/TSdbOutput.h"

#include "sds/TSdbFactory.h"

#include "layout/TDruckvorgangPdf.h"
#include "layout/tests/BlattTestSupport.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"

#include "testsupport/FixedClock.h"
#include "testsupport/PdfText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-toc.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace sds {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs of white space become one space: lines of the sheet wrap where the PDF text breaks.
std::string einzeilig(std::string_view text)
{
    std::string ergebnis;
    bool leer = false;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            leer = !ergebnis.empty();
            continue;
        }
        if (leer)
            ergebnis += ' ';
        leer = false;
        ergebnis += c;
    }
    return ergebnis;
}

std::vector<std::string> zeilenVon(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            if (!zeile.empty())
                zeilen.push_back(zeile);
            zeile.clear();
            continue;
        }
        zeile += c;
    }
    if (!zeile.empty())
        zeilen.push_back(zeile);
    return zeilen;
}

struct PdfFall {
    const char* kennung;
    const char* locale;
    bool codes; // the format prints the statements with their codes
};

class Abschnitt2Pdf : public ::testing::TestWithParam<PdfFall> {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-abschnitt2-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Writes the whole sheet as PDF/A and answers its text on one line; the chapter entries of
    // its outline go to m_kapitel.
    std::string pdfText(TSdbOutput& blatt, const std::filesystem::path& ziel)
    {
        layout::PdfJobOptions optionen;
        optionen.datum = testsupport::kFixedDate;
        layout::TDruckvorgangPdf job(&u.e.settings, optionen);
        job.Ausgabe().SetPictureLibrary(u.pictures.get());
        auto ergebnis = job.InstruktionDrucken(blatt, ziel, 1, 1, 0);
        EXPECT_TRUE(ergebnis) << ergebnis.error();
        EXPECT_THAT(platform::checkPdfA3b(ziel), IsEmpty());
        std::unique_ptr<poppler::document> pdf(testsupport::openPdf(ziel));
        if (!pdf)
            return {};
        if (std::unique_ptr<poppler::toc> inhalt(pdf->create_toc()); inhalt) {
            // The outline holds the sheet title with its chapters below it.
            for (const poppler::toc_item* titel : inhalt->root()->children()) {
                for (const poppler::toc_item* kapitel : titel->children()) {
                    const poppler::byte_array utf8 = kapitel->title().to_utf8();
                    m_kapitel.push_back(einzeilig(std::string(utf8.begin(), utf8.end())));
                }
            }
        }
        return einzeilig(platform::test::pdfText(ziel));
    }

    layout::test::BlattUmgebung u;
    std::filesystem::path m_dir;
    std::vector<std::string> m_kapitel;
};

TEST_P(Abschnitt2Pdf, SectionTwoHoldsClassificationSignalWordAndStatements)
{
    const PdfFall& f = GetParam();
    const auto daten = u.laden(f.kennung, f.locale);
    ASSERT_TRUE(daten);
    const productdata::TKundenStammdaten& d = daten->KundenDaten();
    const auto klasse = TSdbFactory::InstructionClass(d.SdbTyp);
    ASSERT_TRUE(klasse) << klasse.error();
    auto blattZeiger = (*klasse)(&u.e.settings);
    TSdbOutput& blatt = *blattZeiger;
    blatt.SetDatenAnschrift(daten, nullptr);
    const std::string text = pdfText(blatt, m_dir / "sheet.pdf");

    // Only the part between the chapters of sections 2 and 3 counts: section 16 repeats the
    // hazard statements.
    ASSERT_GE(m_kapitel.size(), 3u);
    const std::string& anfang = m_kapitel[1];
    const std::string& ende = m_kapitel[2];
    const auto von = text.find(anfang);
    ASSERT_NE(von, std::string::npos) << anfang;
    const auto bis = text.find(ende, von);
    ASSERT_NE(bis, std::string::npos) << ende;
    const std::string abschnitt2 = text.substr(von, bis - von);

    ASSERT_FALSE(d.EinstufungGhs.empty());
    for (const std::string& zeile : zeilenVon(d.EinstufungGhs))
        EXPECT_THAT(abschnitt2, HasSubstr(einzeilig(zeile)));
    EXPECT_THAT(abschnitt2, HasSubstr(d.GhsSignalwort));
    for (const auto* liste : {&d.GhsHSaetze, &d.GhsPSaetze}) {
        ASSERT_FALSE(liste->empty());
        for (const productdata::TKundenKennzeichnung& satz : *liste) {
            if (!satz.SdbAbschnitt2 || satz.AusRohstoff)
                continue;
            EXPECT_THAT(abschnitt2, HasSubstr(einzeilig(satz.Text)));
            if (f.codes) {
                EXPECT_THAT(abschnitt2, HasSubstr(satz.Name + " " + einzeilig(satz.Text)));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Proben, Abschnitt2Pdf,
    ::testing::Values(PdfFall{"NC-1001", "en-GB", false}, PdfFall{"NC-1001", "de-DE", false},
                      PdfFall{"NC-2001", "de-DE", false}, PdfFall{"NC-1001", "en-UN", true}),
    [](const ::testing::TestParamInfo<PdfFall>& fall) {
        std::string name = std::string(fall.param.kennung) + "_" + fall.param.locale;
        for (char& c : name) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0)
                c = '_';
        }
        return name;
    });

} // namespace
} // namespace sds
