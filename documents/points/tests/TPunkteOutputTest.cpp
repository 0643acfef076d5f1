#include "documents/points/TPunkteOutput.h"

#include "documents/points/TPunkte.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/tests/BlattTestSupport.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <unistd.h>

namespace documents {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class TPunkteOutputTest : public ::testing::Test {
protected:
    TPunkteOutputTest()
    {
        module.TabellenSetzen(layout::test::kLieferung);
        dir = std::filesystem::temp_directory_path() /
              ("taviro-points-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TPunkteOutputTest() override { std::filesystem::remove_all(dir); }

    void hinzufuegen(const std::string& kennung, const std::string& name, double menge)
    {
        auto zeile = punkte->Substanzdaten("", kennung, "en-GB", name);
        ASSERT_TRUE(zeile) << kennung;
        punkte->PunkteListe.push_back(*zeile);
        ASSERT_TRUE(punkte->MengeSetzen(punkte->PunkteListe.size() - 1, menge));
    }

    std::string pdfText(const std::string& locale)
    {
        TPunkteOutput liste(&settings);
        liste.Punkte = punkte;
        liste.SetDruckLand(locale);
        layout::PdfJobOptions optionen;
        optionen.datum = std::chrono::sys_seconds{std::chrono::seconds{1797147112}};
        layout::TDruckvorgangPdf job(&settings, optionen);
        const auto ziel = dir / "points.pdf";
        auto ergebnis = job.InstruktionDrucken(liste, ziel, 1, 1, 0);
        EXPECT_TRUE(ergebnis) << ergebnis.error();
        EXPECT_THAT(platform::checkPdfA3b(ziel), IsEmpty());
        return platform::test::pdfText(ziel);
    }

    layout::test::MapSettings settings;
    productdata::TStammdatenKundenModule module;
    std::shared_ptr<TPunkte> punkte =
        std::make_shared<TPunkte>(&module, layout::test::kLieferung);
    std::filesystem::path dir;
};

TEST_F(TPunkteOutputTest, PdfListsEachRowAndTheTotalOfTheRoundedRows)
{
    hinzufuegen("NC-1001", "Acetone", 100.5);
    hinzufuegen("NC-1005", "Propane", 33);
    hinzufuegen("NC-3001", "Alkyd topcoat", 2.5);
    const std::string text = pdfText("en-GB");
    EXPECT_THAT(text, HasSubstr("1000 Points Transport"));
    EXPECT_THAT(text, HasSubstr("Calculation according to ADR 1.1.3.6.4 (2019)"));
    EXPECT_THAT(text, HasSubstr("Page:"));
    EXPECT_THAT(text, HasSubstr("1 of 1"));
    EXPECT_THAT(text, HasSubstr("Quantity"));
    EXPECT_THAT(text, HasSubstr("Factor"));
    EXPECT_THAT(text, HasSubstr("NC-1005"));
    EXPECT_THAT(text, HasSubstr("Propane"));
    EXPECT_THAT(text, HasSubstr("100.5 l; kg"));
    // 100.5 x 3 = 301.5 -> 302, 33 x 3 = 99, 2.5 x 1 = 2.5 -> 2: the total is their sum.
    EXPECT_THAT(text, HasSubstr("302 Points"));
    EXPECT_THAT(text, HasSubstr("2 Points"));
    EXPECT_THAT(text, HasSubstr("Total = 403 Points"));
}

TEST_F(TPunkteOutputTest, EmptyCalculationPrintsTheHeaderAndAZeroTotal)
{
    const std::string text = pdfText("de-DE");
    EXPECT_THAT(text, HasSubstr("1000-Punkte-Transport"));
    EXPECT_THAT(text, HasSubstr("Summe = 0 Punkte"));
}

TEST_F(TPunkteOutputTest, RidRegimePrintsRidFactorsAndText)
{
    hinzufuegen("NC-1002", "Sulphuric acid 96 %", 10);
    punkte->SetADR(false);
    ASSERT_TRUE(punkte->SummenAktualisieren());
    const std::string text = pdfText("en-GB");
    EXPECT_THAT(text, HasSubstr("Calculation according to RID (2019)"));
    EXPECT_THAT(text, HasSubstr("Total = 30 Points"));
    EXPECT_THAT(text, Not(HasSubstr("ADR")));
}

TEST_F(TPunkteOutputTest, EveryFifthRowIsFollowedByAGap)
{
    for (int i = 0; i < 7; ++i)
        hinzufuegen("NC-1004", "Ethanol " + std::to_string(i), 1);
    layout::test::TraceEngine e;
    TPunkteOutput liste(&e.settings);
    liste.Punkte = punkte;
    liste.SetDruckLand("en-GB");
    liste.SetAusgabe(&e.out);
    ASSERT_TRUE(e.out.SetActiveSheet(1));
    // The y coordinate of each row's name: rows step by the same height, except that the
    // sixth row starts 1 mm (10 px) further down.
    std::vector<int> ys;
    for (const std::string& zeile : e.canvas.lines()) {
        if (zeile.find("\"Ethanol ") == std::string::npos)
            continue;
        const auto komma = zeile.find(',');
        const auto leer = zeile.find(' ', komma);
        ys.push_back(std::stoi(zeile.substr(komma + 1, leer - komma - 1)));
    }
    ASSERT_EQ(ys.size(), 7U);
    const int schritt = ys[1] - ys[0];
    for (std::size_t i = 1; i < ys.size(); ++i)
        EXPECT_EQ(ys[i] - ys[i - 1], i == 5 ? schritt + 10 : schritt) << "row " << i;
}

} // namespace
} // namespace documents
