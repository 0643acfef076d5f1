// Writes the safety data sheets of the Korean, Chinese, Taiwanese and Vietnamese sample products
// with the real program and reads them back as a reader sees them: PDF/A-3b, every font
// embedded, and each format's own wording and order.

#include "apps/taviro-print/tests/RunProgram.h"
#include "platform/pdf/check/PdfACheck.h"
#include "testsupport/TestPaths.h"
#include "testsupport/TextOrder.h"
#include "testsupport/PdfText.h"
#include "apps/taviro-print/tests/SheetTestName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-font.h>
#include <poppler/cpp/poppler-page.h>
#include <poppler/cpp/poppler-toc.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::utf8;
using testsupport::collapsed;

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testsupport::inOrder;

struct EastAsianSheet {
    const char* kennung;
    const char* locale;
    // Texts the sheet holds in this order, from its first chapter on.
    std::vector<std::string> inOrder;
    // Between these two texts (a chapter and the next) the sheet holds `within` but not
    // `without`; empty: nothing to check.
    std::string from, to, within, without;
    // The face every embedded font of the sheet belongs to: the regional CJK face that draws
    // the glyphs as the locale writes them (traditional characters in Taiwan).
    std::string face;
};

void PrintTo(const EastAsianSheet& sheet, std::ostream* out)
{
    *out << sheet.kennung << ' ' << sheet.locale;
}

const EastAsianSheet kEastAsianSheets[] = {
    // Korean: the letters of the Korean column before each section heading; ecology gives the
    // bioconcentration factor and leaves the partition coefficient to section 9.
    {"NC-5201",
     "ko-KR",
     {"1. 화학제품과 회사에 관한 정보",
      "가. 상품명",
      "에탄올 96 %",
      "에틸알코올 96 %",
      "나. 제품의 권고 용도와 사용상의 제한",
      "4. 응급조치 요령",
      "가. 눈에 들어갔을 때:",
      "나. 피부에 접촉했을 때:",
      "다. 흡입했을 때:",
      "라. 먹었을 때:",
      "마. 즉각적인 치료 및 특수 치료가 필요한지 여부",
      "9. 물리화학적 특성",
      "타. 용해도: 아세톤",
      "수용해도: 물과 완전히 혼화됨",
      "하. 비중 0.81 (물 = 1)",
      "머. 분자량 46.07 g/mol",
      "15. 법적 규제현황",
      "가. 산업안전보건법",
      "나. 화학물질관리법",
      "다. 위험물안전관리법",
      "라. 폐기물관리법",
      "마. 기타 국내 및 외국법에 의한 규제"},
     "12. 환경에 미치는 영향",
     "13. 폐기 시 주의사항",
     "생물농축계수(BCF): < 1 (계산값)",
     "log Pow: -0.31",
     "NotoSansCJKkr"},
    {"NC-5201",
     "en-KR",
     {"1. Identification of the substance/mixture and of the company/undertaking", "a) Trade name",
      "Ethanol 96 %", "b) Relevant identified uses", "4. First aid measures",
      "a) After eye contact:", "b) Following skin contact:", "c) In case of inhalation:",
      "d) After swallowing:", "e) Indication of any immediate medical attention",
      "n) Relative density 0.81 (water = 1)", "s) Molecular weight",
      "a) Industrial Safety and Health Act", "b) Chemicals Control Act",
      "c) Dangerous Material Safety Control Act", "d) Waste management Act",
      "e) Other domestic and foreign laws"},
     "12. Ecological information",
     "13. Disposal considerations",
     "Bioconcentration factor (BCF): < 1 (calculated)",
     "log Pow: -0.31",
     "LiberationSans"},
    // Taiwanese: the fixed first-aider sentence and the record's own synonyms and specific
    // fire-fighting methods.
    {"NC-5202",
     "zh-TW",
     {"三、成分辨識資料", "中英文名稱: 乙醇 (Ethanol)", "同義名稱: 酒精 96 %", "對急救人員之防護",
      "確保自身防護。", "特殊滅火程序", "以水霧冷卻受威脅的容器"},
     "特殊滅火程序",
     "六、",
     "以水霧冷卻受威脅的容器",
     "無資料",
     "NotoSansCJKtc"},
    // Vietnamese: the composition comes before the hazards.
    {"NC-5203",
     "vi-VN",
     {"1. Nhận dạng hóa chất", "2. Thông tin về thành phần các chất", "Chất: etanol (rượu etylic)",
      "3. Nhận dạng đặc tính nguy hiểm của hóa chất", "Chất lỏng dễ cháy, loại 2, H225", "4. "},
     "",
     "",
     "",
     "",
     "LiberationSans"},
    {"NC-1001",
     "zh-CN",
     {"1. 化学品及企业标识", "2. 危险性概述", "3. 成分/组成信息", "4. 急救措施", "14. 运输信息",
      "16. 其他信息"},
     "",
     "",
     "",
     "",
     "NotoSansCJKsc"},
};

class EastAsianSheets : public ::testing::TestWithParam<EastAsianSheet> {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-asia-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The one PDF file the program wrote.
    std::filesystem::path print(const EastAsianSheet& sheet)
    {
        const auto [code, output] =
            runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                       quoted(m_dir / "out") + " --data-root " + quoted(testsupport::sampleDataDir()) +
                       " --delivery 'Nordhalde 2026-11' --document sdb --format pdf --product " +
                       sheet.kennung + " --locale " + sheet.locale);
        EXPECT_EQ(code, 0) << output;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir / "out"))
            files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1u) << output;
        return files.empty() ? std::filesystem::path() : files.front();
    }

    std::filesystem::path m_dir;
};

TEST_P(EastAsianSheets, SheetIsPdfAInItsFormatsWordingWithEveryFontEmbedded)
{
    const EastAsianSheet& sheet = GetParam();
    const std::filesystem::path file = print(sheet);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());

    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(file));
    ASSERT_TRUE(pdf);
    const std::vector<poppler::font_info> fonts = pdf->fonts();
    ASSERT_FALSE(fonts.empty());
    for (const poppler::font_info& font : fonts) {
        EXPECT_TRUE(font.is_embedded()) << font.name();
        EXPECT_THAT(font.name(), HasSubstr(sheet.face));
    }

    std::string text;
    for (int i = 0; i < pdf->pages(); ++i) {
        std::unique_ptr<poppler::page> page(pdf->create_page(i));
        text += utf8(page->text()) + "\n";
    }
    text = collapsed(text);
    EXPECT_THAT(text, HasSubstr(sheet.kennung));
    EXPECT_TRUE(inOrder(text, sheet.inOrder.front(), sheet.inOrder));
    if (!sheet.from.empty()) {
        const std::size_t from = text.find(sheet.from);
        ASSERT_NE(from, std::string::npos) << sheet.from;
        const std::size_t to = text.find(sheet.to, from + sheet.from.size());
        ASSERT_NE(to, std::string::npos) << sheet.to;
        const std::string part = text.substr(from, to - from);
        EXPECT_THAT(part, HasSubstr(sheet.within));
        EXPECT_THAT(part, Not(HasSubstr(sheet.without)));
    }

    // The sixteen chapters stand in the outline under the sheet's title.
    std::unique_ptr<poppler::toc> toc(pdf->create_toc());
    ASSERT_TRUE(toc);
    const std::vector<poppler::toc_item*> titel = toc->root()->children();
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel.front()->children().size(), 16u);
}

INSTANTIATE_TEST_SUITE_P(Formats, EastAsianSheets, ::testing::ValuesIn(kEastAsianSheets),
                         taviroprint::test::sheetTestName<EastAsianSheet>);

} // namespace
