// The points calculation written with the real program from a file of quantities.

#include "batch/PointsDocument.h"
#include "apps/taviro-print/tests/RunProgram.h"
#include "documents/points/TPunkteOutput.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "testsupport/TableRows.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class PointsDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-points-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "config");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::pair<int, std::string>
    points(const std::string& quantities, const std::string& more = {},
           const std::filesystem::path& dataRoot = testsupport::sampleDataDir())
    {
        std::ofstream(m_dir / "points.txt") << quantities;
        return runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                          quoted(m_dir / "out") + " --data-root " + quoted(dataRoot) +
                          " --delivery 'Nordhalde 2026-11' --document points --points " +
                          quoted(m_dir / "points.txt") + " " + more);
    }

    // A copy of the sample delivery below the data root `root`, to change; its folder.
    std::filesystem::path copyOfTheSampleDelivery(const std::filesystem::path& root) const
    {
        const auto delivery = root / "Nordhalde" / "Lieferung-2026-11";
        std::filesystem::create_directories(delivery.parent_path());
        std::filesystem::copy(testsupport::sampleDeliveryDir(), delivery,
                              std::filesystem::copy_options::recursive);
        return delivery;
    }

    std::filesystem::path m_dir;
};

// The file was saved by an editor that starts UTF-8 with a byte order mark: the first id is
// read without it.
TEST_F(PointsDocument, ThreeSampleProductsGiveTheirRowsAndTotal)
{
    const auto [code, output] =
        points("\xEF\xBB\xBFNC-1001\t100\r\nNC-1005\t22.5\n\nNC-3001\t250.5\n", "--locale en-GB");
    ASSERT_EQ(code, 0) << output;
    const auto pdf = m_dir / "out" / "points.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << output;
    EXPECT_THAT(platform::checkPdfA3b(pdf), IsEmpty());
    const std::string text = platform::test::pdfText(pdf);
    EXPECT_THAT(text, HasSubstr("Acetone"));
    EXPECT_THAT(text, HasSubstr("Propane in gas cylinders (11 kg)")); // its name, no synonym
    EXPECT_THAT(text, HasSubstr("22.5 kg net"));
    // 100 x 3 + 22.5 x 3 + 250.5 x 1, exactly.
    EXPECT_THAT(text, HasSubstr("Total = 618 Points"));
    EXPECT_THAT(text, HasSubstr("Within the limit of"));
}

TEST_F(PointsDocument, BadQuantitiesAndProductsAreRefusedNamingWhy)
{
    struct Case {
        std::string quantities;
        std::string message;
    };
    const Case kCases[] = {
        {"NC-1001\tviel\n", "line 1: \"viel\": the quantity is no number"},
        {"NC-1001\t1.5\n",
         "line 1: \"1.5\" is no quantity as de-DE writes it (for example 1.000,5)"},
        {"NC-1001\t20 kg\n",
         "line 1: NC-1001: the unit \"kg\" is not the one the product is counted in (l)"},
        {"\nNC-1001 12\n", "line 2: expected a product id, a tab and a quantity"},
        {"NC-1001\t-5\n", "a quantity cannot be negative"},
        {"NC-1002\t1000000000000\n", "do not fit"},
        {"NC-9999\t1\n", "line 1: no product NC-9999 in the delivery"},
        // An id is a product's whole id, never a part of one.
        {"NC-100\t1\n", "line 1: no product NC-100 in the delivery"},
        // A file without a quantity gives no verdict on a load nobody entered.
        {"", "points.txt: no quantity in the file"},
        {"\n  \n\t\r\n", "points.txt: no quantity in the file"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.quantities);
        const auto [code, output] = points(c.quantities);
        EXPECT_EQ(code, 1);
        EXPECT_THAT(output, HasSubstr(c.message));
        EXPECT_FALSE(std::filesystem::exists(m_dir / "out" / "points.pdf"));
    }
}

// A long line is named by its start: the message stays a line long, wherever in the line the
// fault lies.
TEST_F(PointsDocument, AHugeLineIsNamedByItsStart)
{
    const std::string huge(batch::kLongestPointsLine - 20, 'x');
    struct Case {
        std::string quantities;
        std::string message;
    };
    const Case kCases[] = {
        {"NC-1001\t" + huge + "\n", "line 1: \"xxx"},
        {"NC-1001\t1 " + huge + "\n", "line 1: NC-1001: the unit \"xxx"},
        {"NC-" + huge + "\t1\n", "no product NC-xxx"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        const auto [code, output] = points(c.quantities);
        EXPECT_EQ(code, 1);
        EXPECT_THAT(output, HasSubstr(c.message));
        EXPECT_THAT(output, HasSubstr("xxx…"));
        EXPECT_LT(output.size(), 1000u);
    }
}

// A line longer than any id and quantity need is refused as soon as it is read that far, naming
// it, so that a file without line ends is never held whole.
TEST_F(PointsDocument, ALineLongerThanAQuantityNeedsIsRefusedWhileItIsRead)
{
    const std::string lang(batch::kLongestPointsLine + 1, '1');
    const std::string endlos(40u << 20, '1');
    const std::string kMessage = ": longer than " + std::to_string(batch::kLongestPointsLine) +
                                 " bytes, more than a product id, a tab and a quantity need";
    struct Case {
        std::string quantities;
        std::string line;
    };
    const Case kCases[] = {
        {"NC-1001\t" + endlos, "line 1"},
        {"NC-1001\t1\n\nNC-1002\t" + lang + "\n", "line 3"},
        {std::string(batch::kLongestPointsLine + 1, ' ') + "\nNC-1001\t1\n", "line 1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const auto [code, output] = points(c.quantities);
        EXPECT_EQ(code, 1);
        EXPECT_THAT(output, HasSubstr((m_dir / "points.txt").string() + ": " + c.line + kMessage));
        EXPECT_LT(output.size(), 1000u);
        EXPECT_FALSE(std::filesystem::exists(m_dir / "out" / "points.pdf"));
    }
    // A line of exactly the longest length is read.
    const std::string id = "NC-1001\t";
    const auto [code, output] = points(
        id + std::string(batch::kLongestPointsLine - id.size() - 1, ' ') + "1\n", "--locale en-GB");
    EXPECT_EQ(code, 0) << output;
}

// A quantity whose only mark is the print locale's decimal mark with three digits after it
// reads as a thousand times more where that mark groups digits: it is refused, naming the line
// and both ways to write it. Digits grouped the locale's own way are counted.
TEST_F(PointsDocument, AQuantityThatMayMeanAThousandTimesMoreIsRefused)
{
    struct Case {
        std::string locale;
        std::string quantities;
        std::string message; // empty: counted
        std::string total;
    };
    const Case kCases[] = {
        {"de-DE", "NC-1001\t2\nNC-1001\t1,000\n",
         "line 2: \"1,000\" is ambiguous: de-DE reads \",\" as its decimal mark, other locales as "
         "a mark between digit groups; write \"1000\" or \"1,0\"",
         ""},
        {"de-DE", "NC-1001\t1,000 l\n", "write \"1000 l\" or \"1,0 l\"", ""},
        {"en-GB", "NC-1001\t1.000\n",
         "line 1: \"1.000\" is ambiguous: en-GB reads \".\" as its decimal mark", ""},
        {"fr-FR", "NC-1001\t12,500\n", "write \"12500\" or \"12,5\"", ""},
        {"de-DE", "NC-1001\t1.250,5\n", "", "Summe = 3751,5 Punkte"},
        {"en-GB", "NC-1001\t1,000.5\n", "", "Total = 3001.5 Points"},
        {"de-DE", "NC-1001\t1,0\n", "", "Summe = 3 Punkte"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.locale + " " + c.quantities);
        std::filesystem::remove_all(m_dir / "out");
        const auto [code, output] = points(c.quantities, "--locale " + c.locale);
        if (!c.message.empty()) {
            EXPECT_EQ(code, 1);
            EXPECT_THAT(output, HasSubstr(c.message));
            EXPECT_FALSE(std::filesystem::exists(m_dir / "out" / "points.pdf"));
            continue;
        }
        ASSERT_EQ(code, 0) << output;
        EXPECT_THAT(platform::test::pdfText(m_dir / "out" / "points.pdf"), HasSubstr(c.total));
    }
}

// A load of one quantity more than a points list can hold on the pages a document may have is
// refused once its lines are counted, before any is read into the calculation; blank lines, which
// the list leaves out, do not count. (bench/points times a load of 8,000,000 lines.)
TEST_F(PointsDocument, MoreQuantitiesThanTheListsPagesHoldAreRefusedBeforeTheyAreRead)
{
    std::string quantities;
    quantities.reserve(documents::kMostPointsRows * 11);
    for (std::size_t i = 0; i < documents::kMostPointsRows; ++i)
        quantities += "NC-1001\t1\n \n";
    const auto [fits, fitsOutput] = points(quantities, "--format tsv");
    EXPECT_THAT(fitsOutput, Not(HasSubstr("quantities: their list")));

    const auto [code, output] = points(quantities + "NC-1002\t1\n");
    EXPECT_EQ(code, 1) << output;
    EXPECT_THAT(output,
                HasSubstr((m_dir / "points.txt").string() + ": more than " +
                          std::to_string(documents::kMostPointsRows) +
                          " quantities: their list would need more than 4000 pages, the most "
                          "one document may have; it is not made"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out" / "points.pdf"));
}

TEST_F(PointsDocument, OnlyTheFactorOfTheAdrRegimeCounts)
{
    // Acetone has no RID factor, but the calculation is under ADR, where it has one; the
    // corrosive cleaner (transport category 2) adds 10 × 3.
    const auto [code, output] = points("NC-1001\t1\nNC-2001\t10\n", "--locale en-GB");
    ASSERT_EQ(code, 0) << output;
    const std::string text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    EXPECT_THAT(text, HasSubstr("UN 1719"));
    EXPECT_THAT(text, HasSubstr("Total = 33 Points"));
}

TEST_F(PointsDocument, AcetoneJustOverTheLimitIsPrintedAsOverTheLimit)
{
    const auto [code, output] = points("NC-1001\t333.5\n", "--locale en-GB");
    ASSERT_EQ(code, 0) << output;
    std::string text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    std::erase(text, ',');
    EXPECT_THAT(text, HasSubstr("Total = 1000.5 Points"));
    EXPECT_THAT(text, HasSubstr("Above the limit of 1000 points"));
}

// A German dispatcher writes a thousand litres with a full stop between the digit groups, and
// may write the unit the product is counted in after the number.
TEST_F(PointsDocument, GermanDigitGroupsAreReadAsThousands)
{
    const auto [code, output] = points("NC-1001\t1.000 l\nNC-1005\t2,5 kg\n", "--locale de-DE");
    ASSERT_EQ(code, 0) << output;
    std::string text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    std::erase(text, '.');
    EXPECT_THAT(text, HasSubstr("3000 Punkte"));
    EXPECT_THAT(text, HasSubstr("Summe = 3007,5 Punkte"));
    EXPECT_THAT(text, HasSubstr("Über der Grenze"));
}

// A copy of the sample delivery whose sodium hydroxide solution carries transport category 0
// with a factor of 0 in its data, and whose ethanol category 1 with a factor of 3: the category
// decides, by the table of ADR 1.1.3.6, and each run names the factor it sets aside.
TEST_F(PointsDocument, TheTransportCategoryFixesTheFactorAndTheRunNamesAFieldThatDisagrees)
{
    const auto root = m_dir / "data";
    const auto delivery = copyOfTheSampleDelivery(root);
    using testsupport::changeTableRows;
    EXPECT_EQ(changeTableRows(
                  delivery / "Stamm.cds", {{"Kennung", std::string("NC-1003")}},
                  {{"LandKategorieAdr", std::string("0")}, {"LandPunkteAdr", std::int64_t{0}}}),
              4);
    EXPECT_EQ(changeTableRows(
                  delivery / "Stamm.cds", {{"Kennung", std::string("NC-1004")}},
                  {{"LandKategorieAdr", std::string("1")}, {"LandPunkteAdr", std::int64_t{3}}}),
              7);
    const auto run = [&](const std::string& mengen) {
        return points(mengen, "--locale de-DE", root);
    };

    // 0,5 l of the lye and 10 l of acetone: 30 points, yet never exempt.
    auto [code, output] = run("NC-1003\t0,5\nNC-1001\t10\nNC-1002\t0\n");
    ASSERT_EQ(code, 0) << output;
    // The command line reports in English, whatever the list's language.
    EXPECT_THAT(output, HasSubstr("NC-1003: the factor 0 in the data does not match transport "
                                  "category 0 and is not used."));
    EXPECT_THAT(output, HasSubstr("line 3: NC-1002: No quantity entered"));
    std::string text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    EXPECT_THAT(text, HasSubstr("Die Freistellungen nach 1.1.3.6 (ADR 2025) gelten nicht"));
    EXPECT_THAT(text, HasSubstr("Summe = 30 Punkte"));
    EXPECT_THAT(text, Not(HasSubstr("Innerhalb der Grenze")));

    // 20 l of ethanol: 20 × 50 = 1000 points, within the limit.
    std::tie(code, output) = run("NC-1004\t20\n");
    ASSERT_EQ(code, 0) << output;
    EXPECT_THAT(output, HasSubstr("NC-1004: the factor 3 in the data does not match transport "
                                  "category 1 and is not used."));
    text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    std::erase(text, '.');
    EXPECT_THAT(text, HasSubstr("Summe = 1000 Punkte"));
    EXPECT_THAT(text, HasSubstr("Innerhalb der Grenze von 1000 Punkten"));
}

// Ids are matched in any case and the row takes the id and the name as the data write them, in
// the list's language; "-0" is a quantity of 0.
TEST_F(PointsDocument, ALowerCaseIdIsNamedInTheListsLanguageAndMinusZeroIsZero)
{
    const auto [code, output] = points("nc-1001\t10\nNC-1002\t-0\n", "--locale de-DE");
    ASSERT_EQ(code, 0) << output;
    const std::string text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    EXPECT_THAT(text, HasSubstr("NC-1001"));
    EXPECT_THAT(text, Not(HasSubstr("nc-1001")));
    EXPECT_THAT(text, HasSubstr("Aceton"));
    EXPECT_THAT(text, Not(HasSubstr("Aceton *")));
    EXPECT_THAT(text, Not(HasSubstr("Sprache des Namens")));
    EXPECT_THAT(text, Not(HasSubstr("-0")));
    EXPECT_THAT(text, HasSubstr("Summe = 30 Punkte"));
    EXPECT_THAT(text, HasSubstr("Keine Menge angegeben: NC-1002"));
}

// A copy of the sample delivery whose cleaning alcohol has transport category "5", which the
// table of 1.1.3.6 does not have, and whose ethanol has none: each is named on the sheet and
// on standard error, shows no factor and no points, no exemption is claimed that the other
// rows cannot carry alone, and no total of the load: the sheet gives the sum of the other rows
// as that alone and the run fails naming the rows.
TEST_F(PointsDocument, AnUnknownOrMissingTransportCategoryIsNamedAndNoExemptionIsClaimed)
{
    const auto root = m_dir / "data";
    const auto delivery = copyOfTheSampleDelivery(root);
    using testsupport::changeTableRows;
    EXPECT_EQ(changeTableRows(delivery / "Stamm.cds", {{"Kennung", std::string("NC-4001")}},
                              {{"LandKategorieAdr", std::string("5")}}),
              2);
    EXPECT_GT(changeTableRows(delivery / "Stamm.cds", {{"Kennung", std::string("NC-1004")}},
                              {{"LandKategorieAdr", std::string()}}),
              0);
    const auto run = [&](const std::string& mengen) {
        return points(mengen, "--locale de-DE", root);
    };
    const std::string fuenf = "NC-4001: Die Beförderungskategorie 5 ist keine der Kategorien 0 "
                              "bis 4; die Punkte des Produkts lassen sich nicht bestimmen.";
    const std::string keine = "NC-1004: Die Daten enthalten keine Beförderungskategorie; die "
                              "Punkte des Produkts lassen sich nicht bestimmen.";

    auto [code, output] = run("NC-1001\t10\nNC-4001\t20\nNC-1004\t5\n");
    ASSERT_NE(code, 0) << output;
    EXPECT_THAT(output, HasSubstr("points.txt: the load has no total: the points of NC-4001, "
                                  "NC-1004 cannot be determined"));
    // The command line reports in English; the sheet speaks the list's language.
    EXPECT_THAT(output, HasSubstr("line 2: NC-4001: transport category 5 is not one of 0 to 4; "
                                  "the product's points cannot be determined."));
    EXPECT_THAT(output, HasSubstr("line 3: NC-1004: the data give no transport category; the "
                                  "product's points cannot be determined."));
    std::string text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    std::ranges::replace(text, '\n', ' ');
    EXPECT_THAT(text, HasSubstr("Ob die Freistellungen nach 1.1.3.6 (ADR 2025) gelten, lässt sich "
                                "nicht bestimmen: Die Beförderungskategorie von NC-4001, NC-1004 "
                                "fehlt oder ist keine der Kategorien 0 bis 4."));
    EXPECT_THAT(text, HasSubstr(fuenf));
    EXPECT_THAT(text, HasSubstr(keine));
    EXPECT_THAT(text, HasSubstr("Summe nur der zählbaren Zeilen (ohne NC-4001, NC-1004) = 30 "
                                "Punkte"));
    EXPECT_THAT(text, Not(HasSubstr("Summe =")));
    EXPECT_THAT(text, Not(HasSubstr("Innerhalb der Grenze")));
    EXPECT_THAT(text, Not(HasSubstr("60 Punkte")));

    // 400 l of acetone exceed the limit whatever the alcohol adds: that verdict stands.
    std::tie(code, output) = run("NC-1001\t400\nNC-4001\t20\n");
    ASSERT_NE(code, 0) << output;
    // A load without such rows has its total, and the run succeeds.
    std::tie(code, output) = run("NC-1001\t400\n");
    ASSERT_EQ(code, 0) << output;
    EXPECT_THAT(platform::test::pdfText(m_dir / "out" / "points.pdf"),
                HasSubstr("Summe = 1200 Punkte"));
    std::tie(code, output) = run("NC-1001\t400\nNC-4001\t20\n");
    text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    EXPECT_THAT(text, HasSubstr("Über der Grenze von 1000 Punkten"));
    EXPECT_THAT(text, Not(HasSubstr("lässt sich nicht bestimmen:")));
}

// An Italian list: acetone has Italian data, ethanol has none and is read in English, the one
// fallback the list names; no name of a third language stands on it.
TEST_F(PointsDocument, NamesStandInTheListsLanguageOrTheOneFallbackItNames)
{
    const auto [code, output] = points("NC-1001\t1\nNC-1004\t1\nNC-1003\t1\n", "--locale it-IT");
    ASSERT_EQ(code, 0) << output;
    const std::string text = platform::test::pdfText(m_dir / "out" / "points.pdf");
    EXPECT_THAT(text, HasSubstr("Trasporto 1000 punti"));
    EXPECT_THAT(text, HasSubstr("Ethanol 96 % *"));
    EXPECT_THAT(text, HasSubstr("Sodium hydroxide solution 50 % *"));
    EXPECT_THAT(text, HasSubstr("* Lingua del nome: inglese (en-GB)"));
    EXPECT_THAT(text, Not(HasSubstr("Acetone *")));
    for (const char* fremd : {"Éthanol", "Lessive", "Natronlauge"})
        EXPECT_THAT(text, Not(HasSubstr(fremd)));
}

TEST_F(PointsDocument, PointsFileWithoutThePointsDocumentIsAUsageError)
{
    const auto [code, output] = runProgram("--document sdb --points x.txt");
    EXPECT_EQ(code, 2);
    EXPECT_THAT(output, HasSubstr("--points needs --document points"));
}

} // namespace
