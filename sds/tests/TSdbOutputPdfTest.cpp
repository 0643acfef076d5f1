#include "sds/TSdbOutput.h"

#include "layout/TDruckvorgangPdf.h"
#include "layout/tests/BlattTestSupport.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace sds {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(TSdbOutputPdf, SampleSheetIsWrittenAsPdfAWithItsChaptersAndHeader)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-sdspdf-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    layout::test::BlattUmgebung u;
    TSdbOutput blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
    layout::TPdfJobOptionen optionen;
    optionen.datum = std::chrono::sys_seconds{std::chrono::seconds{1797147112}};
    layout::TDruckvorgangPdf job(&u.e.settings, optionen);
    const auto ziel = dir / "sheet.pdf";
    auto ergebnis = job.InstruktionDrucken(blatt, ziel, 1, 1, 0);
    ASSERT_TRUE(ergebnis) << ergebnis.error();
    EXPECT_THAT(platform::checkPdfA3b(ziel), IsEmpty());

    const std::string text = platform::test::pdfText(ziel);
    EXPECT_THAT(text, HasSubstr("NC-1001"));
    EXPECT_THAT(text, HasSubstr("SECTION 1:"));
    EXPECT_THAT(text, HasSubstr("SECTION 16:"));
    EXPECT_THAT(text, HasSubstr("Page:"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sds
