// Writes the safety data sheet of each sample product with the real program and reads the PDF
// files back as a reader sees them: PDF/A-3b, the chapter headings of the sixteen sections in
// order, the outline and the header and footer of the product.

#include "apps/taviro-print/tests/RunProgram.h"
#include "apps/taviro-print/tests/SheetTestName.h"
#include "platform/pdf/check/PdfACheck.h"
#include "testsupport/PdfText.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>
#include <poppler/cpp/poppler-toc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::collapsed;
using testsupport::utf8;

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Sheet {
    const char* kennung;
    const char* locale;
    const char* file;      // the name the sheet's title proposes
    const char* name;      // the product name in the header
    const char* documentNumber; // the document number in the footer
};

constexpr Sheet kSheets[] = {
    {"NC-1001", "en-GB", "Safety_Data_Sheet_NC-1001_(en-GB).pdf", "Acetone", "SDB-1001-en-GB"},
    {"NC-1002", "en-GB", "Safety_Data_Sheet_NC-1002_(en-GB).pdf", "Sulphuric acid 96 %",
     "SDB-1002-en-GB"},
    {"NC-1003", "en-GB", "Safety_Data_Sheet_NC-1003_(en-GB).pdf", "Sodium hydroxide solution 50 %",
     "SDB-1003-en-GB"},
    {"NC-1004", "en-GB", "Safety_Data_Sheet_NC-1004_(en-GB).pdf", "Ethanol 96 %", "SDB-1004-en-GB"},
    {"NC-1005", "en-GB", "Safety_Data_Sheet_NC-1005_(en-GB).pdf",
     "Propane in gas cylinders (11 kg)", "SDB-1005-en-GB"},
    {"NC-1006", "en-GB", "Safety_Data_Sheet_NC-1006_(en-GB).pdf", "Hydrogen peroxide 35 %",
     "SDB-1006-en-GB"},
    {"NC-2001", "en-GB", "Safety_Data_Sheet_NC-2001_(en-GB).pdf",
     "Nordhalde AK-20 alkaline industrial cleaner", "SDB-2001-en-GB"},
    {"NC-3001", "en-GB", "Safety_Data_Sheet_NC-3001_(en-GB).pdf",
     "Nordhalde alkyd topcoat RAL 7035 light grey", "SDB-3001-en-GB"},
    {"NC-1001", "de-DE", "Sicherheitsdatenblatt_NC-1001_(de-DE).pdf", "Aceton", "SDB-1001-de-DE"},
    {"NC-1002", "de-DE", "Sicherheitsdatenblatt_NC-1002_(de-DE).pdf", "Schwefelsäure 96 %",
     "SDB-1002-de-DE"},
    {"NC-1003", "de-DE", "Sicherheitsdatenblatt_NC-1003_(de-DE).pdf", "Natronlauge 50 %",
     "SDB-1003-de-DE"},
    {"NC-1004", "de-DE", "Sicherheitsdatenblatt_NC-1004_(de-DE).pdf", "Ethanol 96 %",
     "SDB-1004-de-DE"},
    {"NC-1005", "de-DE", "Sicherheitsdatenblatt_NC-1005_(de-DE).pdf",
     "Propan in Gasflaschen (11 kg)", "SDB-1005-de-DE"},
    {"NC-1006", "de-DE", "Sicherheitsdatenblatt_NC-1006_(de-DE).pdf", "Wasserstoffperoxid 35 %",
     "SDB-1006-de-DE"},
    {"NC-2001", "de-DE", "Sicherheitsdatenblatt_NC-2001_(de-DE).pdf",
     "Nordhalde AK-20 Industriereiniger alkalisch", "SDB-2001-de-DE"},
    {"NC-3001", "de-DE", "Sicherheitsdatenblatt_NC-3001_(de-DE).pdf",
     "Nordhalde Alkyd-Decklack RAL 7035 lichtgrau", "SDB-3001-de-DE"},
    {"NC-5301", "ru-RU", "Pasport_bezopasnosti_NC-5301_(ru-RU).pdf", "Ацетон", "SDB-5301-ru-RU"},
    {"NC-5302", "ru-RU", "Pasport_bezopasnosti_NC-5302_(ru-RU).pdf", "Ацетон ч.д.а.",
     "SDB-5302-ru-RU"},
    {"NC-5303", "en-SG", "Safety_Data_Sheet_NC-5303_(en-SG).pdf", "Sodium hydroxide solution 50 %",
     "SDB-5303-en-SG"},
};

void PrintTo(const Sheet& sheet, std::ostream* out)
{
    *out << sheet.kennung << ' ' << sheet.locale;
}

std::vector<std::string> expectedChapters(const std::string& locale)
{
    std::ifstream in(testsupport::sourceDir() / "apps/taviro-print/tests/expected" /
                     ("sdb-chapters-" + locale + ".txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct OutlineEntry {
    int depth;
    std::string title;
};

void collectOutline(const poppler::toc_item& item, int depth, std::vector<OutlineEntry>& entries)
{
    for (const poppler::toc_item* child : item.children()) {
        entries.push_back({depth, collapsed(utf8(child->title()))});
        collectOutline(*child, depth + 1, entries);
    }
}

// The printed sheet of one sample product in one locale, in a folder of its own.
class SdbEndToEnd : public ::testing::TestWithParam<Sheet> {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-sdb-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::pair<int, std::string> print(const Sheet& sheet)
    {
        return runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                          quoted(m_dir / "out") + " --data-root " + quoted(testsupport::sampleDataDir()) +
                          " --delivery 'Nordhalde 2026-11' --document sdb --format pdf --product " +
                          sheet.kennung + " --locale " + sheet.locale);
    }

    std::filesystem::path m_dir;
};

TEST_P(SdbEndToEnd, SheetIsPdfAWithChaptersOutlineAndHeader)
{
    const Sheet& sheet = GetParam();
    const auto [code, output] = print(sheet);
    EXPECT_EQ(code, 0) << output;
    const std::filesystem::path file = m_dir / "out" / sheet.file;
    EXPECT_THAT(output, HasSubstr(file.string() + "\n"));
    ASSERT_TRUE(std::filesystem::exists(file)) << output;
    EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());

    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(file));
    ASSERT_TRUE(pdf);
    std::string text;
    for (int i = 0; i < pdf->pages(); ++i) {
        std::unique_ptr<poppler::page> page(pdf->create_page(i));
        text += utf8(page->text()) + "\n";
    }
    text = collapsed(text);
    EXPECT_THAT(text, HasSubstr(sheet.name));
    EXPECT_THAT(text, HasSubstr(sheet.kennung));
    EXPECT_THAT(text, HasSubstr(sheet.documentNumber));

    const std::vector<std::string> chapters = expectedChapters(sheet.locale);
    ASSERT_EQ(chapters.size(), 16u);
    std::size_t from = 0;
    for (const std::string& chapter : chapters) {
        const std::size_t at = text.find(chapter, from);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << chapter << "\n" << text;
        from = at + chapter.size();
    }

    std::unique_ptr<poppler::toc> toc(pdf->create_toc());
    ASSERT_TRUE(toc);
    std::vector<OutlineEntry> outline;
    collectOutline(*toc->root(), 1, outline);
    // The sheet's title on top, the sixteen chapters below it.
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(outline.front().depth, 1);
    std::vector<std::string> outlineChapters;
    for (const OutlineEntry& entry : outline) {
        if (entry.depth == 2)
            outlineChapters.push_back(entry.title);
    }
    // On EU sheets the annex of exposure scenarios follows with a chapter per scenario.
    if (outlineChapters.size() > chapters.size())
        outlineChapters.resize(chapters.size());
    EXPECT_EQ(outlineChapters, chapters);
}

INSTANTIATE_TEST_SUITE_P(SampleDelivery, SdbEndToEnd, ::testing::ValuesIn(kSheets),
                         taviroprint::test::sheetTestName<Sheet>);

} // namespace
