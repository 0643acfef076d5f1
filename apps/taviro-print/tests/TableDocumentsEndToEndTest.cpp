// Writes the table documents of the sample cleaner with the real program, by their codes and
// names, and reads each PDF/A back.

#include "apps/taviro-print/tests/RunProgram.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Gives each test a folder in the system temp directory that holds only that test's output.
class TableDocumentsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running at the same time from sharing a
        // folder.
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-tables-" + std::to_string(::getpid()));
        // Clearing first removes what an earlier, aborted run left, so no stale PDF is counted.
        std::filesystem::remove_all(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
};

TEST_F(TableDocumentsEndToEnd, EachTableDocumentIsWrittenByItsNameWithItsTableAndHeading)
{
    // One case: the code or name passed to --document, and text pieces its PDF must contain.
    struct Fall {
        const char* document;
        std::vector<std::string> text;
    };
    const Fall kCases[] = {
        {"GU", {"Worker protection category Class 3", "Hazard area", "Fire and explosion hazards"}},
        {"regulatory", {"REACH candidate list (SVHC)", "Not a biocidal product", "as supplied"}},
        {"labelling",
         {"Labelling of contents", "Annex VII, Part A", "non-ionic surfactants", "Manufacturer",
          "Am Salzhafen 14"}},
        {"MD", {"Ingredient datasheet", "Annex VII, Part C", "Sodium hydroxide", "1310-73-2"}},
        {"ingredientsheet", {"Ingredient datasheet", "Alcohols, C12-14, ethoxylated"}},
        {"ingredients", {"List of ingredients", "Parts C and D", "C12-14 Pareth-7"}},
    };
    for (const Fall& fall : kCases) {
        SCOPED_TRACE(fall.document);
        // Each document gets its own output folder, so the PDF count below sees only this
        // document.
        const std::filesystem::path out = m_dir / fall.document;
        const auto [code, output] = runProgram(
            "--config-home " + quoted(m_dir / "config") + " --out " + quoted(out) +
            " --data-root " + quoted(testsupport::sampleDataDir()) +
            " --delivery 'Nordhalde 2026-11' --format pdf --locale en-GB --product NC-2001"
            " --document " +
            fall.document);
        // A nonzero exit ends the whole test and shows the program's output.
        ASSERT_EQ(code, 0) << output;
        std::vector<std::filesystem::path> files;
        // The search is recursive, so a PDF in any subfolder of the output folder counts.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
            if (entry.path().extension() == ".pdf")
                files.push_back(entry.path());
        }
        ASSERT_EQ(files.size(), 1u) << output;
        // The PDF/A-3b check must return no findings.
        EXPECT_THAT(platform::checkPdfA3b(files.front()), IsEmpty());
        std::string text;
        // All pages are joined without a separator before the text pieces are searched.
        for (const std::string& page : platform::test::pdfSeitenTexte(files.front()))
            text += page;
        // The product's name must appear in every document kind, besides that kind's own pieces.
        EXPECT_THAT(text, HasSubstr("Nordhalde AK-20 alkaline industrial cleaner"));
        for (const std::string& teil : fall.text)
            EXPECT_THAT(text, HasSubstr(teil));
    }
}

} // namespace
