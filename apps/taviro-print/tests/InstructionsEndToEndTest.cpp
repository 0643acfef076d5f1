// Writes operating instructions and the safety information sheet with the real program and
// reads them back: the generic form, the form for one place with that place's texts, and the
// two-page safety information sheet.

#include "apps/taviro-print/tests/RunProgram.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class InstructionsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-ba-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::pair<int, std::string> print(const std::string& arguments)
    {
        return runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                          quoted(m_dir / "out") + " --data-root " + quoted(testsupport::sampleDataDir()) +
                          " --delivery 'Nordhalde 2026-11' --format pdf " + arguments);
    }

    // The one PDF file the run reported, read back page by page.
    std::vector<std::string> pages(const std::string& output)
    {
        const std::size_t end = output.find(".pdf\n");
        EXPECT_NE(end, std::string::npos) << output;
        if (end == std::string::npos)
            return {};
        const std::size_t start = output.rfind('\n', end);
        const std::filesystem::path file =
            output.substr(start == std::string::npos ? 0 : start + 1, end + 4 - (start + 1));
        EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
        return platform::test::pdfSeitenTexte(file);
    }

    std::filesystem::path m_dir;
};

TEST_F(InstructionsEndToEnd, ScopeAddsThePlaceInstructionToTheOperatingInstructions)
{
    const auto [code, output] =
        print("--document BA --product NC-1001 --locale de-DE --scope 'Labor 2.14'");
    ASSERT_EQ(code, 0) << output;
    const auto seiten = pages(output);
    ASSERT_FALSE(seiten.empty());
    std::string text;
    for (const auto& page : seiten)
        text += page;
    EXPECT_THAT(text, HasSubstr("Labor 2.14"));
    EXPECT_THAT(text, HasSubstr("Aceton nur unter dem Abzug"));

    const auto [generic, genericOutput] = print("--document BA --product NC-1001 --locale de-DE");
    ASSERT_EQ(generic, 0) << genericOutput;
    std::string genericText;
    for (const auto& page : pages(genericOutput))
        genericText += page;
    EXPECT_THAT(genericText, Not(HasSubstr("Aceton nur unter dem Abzug")));
}

// Over the whole delivery a place takes the products the stock table holds there or at a place
// below it: under "Lager Halle 3" the solvent and the acid cabinet, not the laboratory or the
// filling station. Each names the place and carries it in its file name, beside the product's
// generic instructions written before, which stay as they were.
TEST_F(InstructionsEndToEnd, ScopeOverTheDeliveryWritesTheProductsStockedAtThePlace)
{
    const auto [generic, genericOutput] = print("--document BA --product NC-1002 --locale de-DE");
    ASSERT_EQ(generic, 0) << genericOutput;
    const std::string genericFile = genericOutput.substr(0, genericOutput.find(".pdf") + 4);
    const auto genericBefore = platform::test::pdfSeitenTexte(genericFile);

    const auto [code, output] = print("--document BA --locale de-DE --scope 'Lager Halle 3'");
    ASSERT_EQ(code, 0) << output;
    std::vector<std::string> files;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with(".pdf"))
            files.push_back(line);
    }
    // NC-1001 and NC-1004 in the solvent cabinet, NC-1002 and NC-1003 in the acid cabinet.
    ASSERT_EQ(files.size(), 4u) << output;
    for (const char* id : {"NC-1001", "NC-1002", "NC-1003", "NC-1004"}) {
        const auto file = std::find_if(files.begin(), files.end(), [&](const std::string& f) {
            return f.find(id) != std::string::npos;
        });
        ASSERT_NE(file, files.end()) << id << " in\n" << output;
        EXPECT_THAT(*file, HasSubstr("Lager_Halle_3"));
        EXPECT_NE(*file, genericFile);
        std::string text;
        for (const auto& page : platform::test::pdfSeitenTexte(*file))
            text += page;
        EXPECT_THAT(text, HasSubstr("Lager Halle 3")) << id;
    }
    for (const char* fort : {"NC-1006", "NC-2001", "NC-3001"})
        EXPECT_THAT(output, Not(HasSubstr(std::string(fort) + "_"))) << fort;
    // None of them has an instruction row for the hall itself: each is named on stderr.
    EXPECT_THAT(output, HasSubstr("no instruction of \"Lager Halle 3\" in de-DE for NC-1001, "
                                  "NC-1002, NC-1003, NC-1004"));
    EXPECT_EQ(platform::test::pdfSeitenTexte(genericFile), genericBefore);
}

TEST_F(InstructionsEndToEnd, SafetyInformationSheetHasTwoPages)
{
    const auto [code, output] = print("--document SI --product NC-1002 --locale en-GB");
    ASSERT_EQ(code, 0) << output;
    const auto seiten = pages(output);
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_THAT(seiten[1], HasSubstr("B. Handling information"));
}

TEST_F(InstructionsEndToEnd, ScopeIsRefusedForOtherDocuments)
{
    const auto [code, output] = print("--document SI --product NC-1002 --scope 'Labor 2.14'");
    EXPECT_EQ(code, 2) << output;
    EXPECT_THAT(output, HasSubstr("--scope needs --document BA"));
}

} // namespace
