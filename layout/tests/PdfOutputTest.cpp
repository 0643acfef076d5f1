#include "layout/TOutput.h"
#include "layout/TOutputLayouttest.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/pdf/PdfDocument.h"
#include "testsupport/PdfText.h"

#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <filesystem>
#include <unistd.h>

namespace layout {
namespace {

TEST(TOutput, DrawsOnAPdfPageThroughTheSameCanvasInterface)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-layout-pdf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto target = dir / "layouttest.pdf";
    auto document = platform::PdfDocument::create(target, {});
    ASSERT_TRUE(document) << document.error();

    platform::Canvas& canvas = (*document)->beginPage(platform::kA4Portrait);
    {
        TOutput out;
        test::MapSettings settings;
        out.SetEinstellungen(&settings);
        out.SetCanvas(&canvas);
        TOutputLayouttest seite(&settings);
        seite.SetAusgabe(&out);
        ASSERT_TRUE(out.SetActiveSheet(1));
    }
    (*document)->endPage();
    ASSERT_TRUE((*document)->finish());

    std::unique_ptr<poppler::document> pdf(testsupport::openPdf(target));
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->pages(), 1);
    std::unique_ptr<poppler::page> page(pdf->create_page(0));
    const poppler::byte_array utf8 = page->text().to_utf8();
    const std::string text(utf8.begin(), utf8.end());
    // 600 dpi: 20 mm are 472 pixels, the text width of 170 mm is 4016 pixels.
    for (const char* zeile : {"RealLeft 20mm = 472px", "PrintWidth 4016px", "PixelsPerInch 600px"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << " in\n" << text;
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace layout
