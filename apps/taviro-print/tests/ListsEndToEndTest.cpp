// Writes the product lists with the real program: each as PDF/A-3b in the language asked for
// (the program's own language is German) and, where the list has one, its tab-separated export
// with a byte-order mark, CR LF line ends, equal field counts and English captions.

#include "apps/taviro-print/tests/DeliveryCopyTest.h"
#include "apps/taviro-print/tests/RunProgram.h"
#include "platform/file/AtomicFile.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class ListsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-lists-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::pair<int, std::string> print(const std::string& arguments)
    {
        return runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                          quoted(m_dir / "out") + " --data-root " + quoted(testsupport::sampleDataDir()) +
                          " --delivery 'Nordhalde 2026-11' --locale en-GB " + arguments);
    }

    std::filesystem::path m_dir;
};

TEST_F(ListsEndToEnd, EveryListIsWrittenWithItsExport)
{
    struct Fall {
        const char* name;
        std::size_t columns; // 0: no export
        const char* titel;
    };
    for (const Fall f :
         {Fall{"EL", 9, "Waste disposal list (en-GB)"},
          Fall{"TL", 30, "Dangerous goods list (en-GB)"},
          Fall{"LL", 10, "Classification List (en-GB)"}, Fall{"customs", 6, "Customs list (en-GB)"},
          Fall{"PL", 11, "Substance List (en-GB)"},
          Fall{"FL", 9, "Dangerous Substances Registry"}}) {
        SCOPED_TRACE(f.name);
        const auto [code, output] = print(std::string("--document ") + f.name + " --format pdf");
        ASSERT_EQ(code, 0) << output;
        const auto pdf = m_dir / "out" / (std::string(f.name) + ".pdf");
        EXPECT_THAT(output, HasSubstr(pdf.string()));
        EXPECT_THAT(platform::checkPdfA3b(pdf), IsEmpty());
        // In English, and the footer names the company that issues the list.
        const std::string pages = platform::test::pdfText(pdf);
        EXPECT_THAT(pages, HasSubstr(f.titel));
        EXPECT_THAT(pages, HasSubstr("printed by Nordhalde Chemie GmbH"));
        for (const char* deutsch : {"Sprache", "gedruckt", "Seite", "Materialnummer", "NORDHALDE"})
            EXPECT_THAT(pages, Not(HasSubstr(deutsch)));

        const auto [tsvCode, tsvOutput] =
            print(std::string("--document ") + f.name + " --format tsv");
        if (f.columns == 0) {
            EXPECT_EQ(tsvCode, 1);
            EXPECT_THAT(tsvOutput, HasSubstr("the list has no export lines"));
            continue;
        }
        ASSERT_EQ(tsvCode, 0) << tsvOutput;
        std::ifstream in(m_dir / "out" / (std::string(f.name) + ".csv"), std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        std::string text = content.str();
        ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF")) << f.name;
        text.erase(0, 3);
        ASSERT_TRUE(text.ends_with("\r\n"));
        const std::string header = text.substr(0, text.find("\r\n"));
        EXPECT_TRUE(header.starts_with("Language")) << header;
        EXPECT_THAT(header, HasSubstr("Material number"));
        std::size_t rows = 0;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t ende = text.find("\r\n", pos);
            ASSERT_NE(ende, std::string::npos);
            const std::string zeile = text.substr(pos, ende - pos);
            EXPECT_EQ(static_cast<std::size_t>(std::count(zeile.begin(), zeile.end(), '\t')) + 1,
                      f.columns)
                << zeile;
            EXPECT_EQ(zeile.find('\n'), std::string::npos);
            // Only the language asked for.
            if (rows > 0) {
                EXPECT_TRUE(zeile.starts_with("en-GB\t")) << zeile;
            }
            pos = ende + 2;
            ++rows;
        }
        EXPECT_GT(rows, 8u);
    }
}

// Names and transport texts may hold tabs and line breaks; a spreadsheet reads every export
// line with its columns in place and each value whole in its cell, the tab a blank.
class ListExportOfData : public taviroprint::test::DeliveryCopyTest {};

TEST_F(ListExportOfData, ATabOrLineBreakInsideAValueKeepsTheColumns)
{
    ASSERT_EQ(setText("Namen.cds", {{"Kennung", "NC-1001"}, {"IsoLocale", "en-GB"}, {"Stufe", "1"}},
                      "Name", "Acetone\tpure\r\nfor analysis"),
              1);
    ASSERT_GT(setText("Stamm.cds", {{"Kennung", "NC-1001"}, {"IsoLocale", "en-GB"}},
                      "LandBezeichnung", "ACETONE\t(pure)"),
              0);
    struct Fall {
        const char* name;
        std::size_t columns;
        const char* wert; // a cell of the acetone line
    };
    for (const Fall f : {Fall{"EL", 9, "Acetone pure for analysis"},
                         Fall{"TL", 30, "ACETONE (pure)"},
                         Fall{"LL", 10, "Acetone pure for analysis"},
                         Fall{"customs", 6, "Acetone pure for analysis"},
                         Fall{"PL", 11, "Acetone pure for analysis"}}) {
        SCOPED_TRACE(f.name);
        const auto [code, output] =
            print(std::string("--locale en-GB --format tsv --document ") + f.name);
        ASSERT_EQ(code, 0) << output;
        const auto text = platform::readWholeFile(m_dir / "out" / (std::string(f.name) + ".csv"));
        ASSERT_TRUE(text) << text.error();
        bool acetone = false;
        std::istringstream lines(text->substr(3));
        for (std::string line; std::getline(lines, line, '\n');) {
            ASSERT_TRUE(line.ends_with('\r')) << line;
            line.pop_back();
            std::vector<std::string> cells;
            std::istringstream in(line + '\t');
            for (std::string cell; std::getline(in, cell, '\t');)
                cells.push_back(cell);
            EXPECT_EQ(cells.size(), f.columns) << line;
            if (std::ranges::find(cells, std::string("NC-1001")) != cells.end())
                acetone = std::ranges::find(cells, std::string(f.wert)) != cells.end();
        }
        EXPECT_TRUE(acetone) << *text;
    }
}

} // namespace
