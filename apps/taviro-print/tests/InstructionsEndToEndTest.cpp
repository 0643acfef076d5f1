// Writes operating instructions and the safety information sheet with the real program and
// reads them back: the generic form, the form for one place with that place's texts, and the
// two-page safety information sheet.

#include "apps/taviro-print/tests/RunProgram.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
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
    for (const auto& seite : seiten)
        text += seite;
    EXPECT_THAT(text, HasSubstr("Labor 2.14"));
    EXPECT_THAT(text, HasSubstr("Aceton nur unter dem Abzug"));

    const auto [generic, genericOutput] = print("--document BA --product NC-1001 --locale de-DE");
    ASSERT_EQ(generic, 0) << genericOutput;
    std::string genericText;
    for (const auto& seite : pages(genericOutput))
        genericText += seite;
    EXPECT_THAT(genericText, Not(HasSubstr("Aceton nur unter dem Abzug")));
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
