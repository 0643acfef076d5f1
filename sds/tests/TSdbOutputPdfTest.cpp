#include "sds/TSdbOutput.h"

#include "layout/tests/BlattTestSupport.h"

#include "testsupport/SheetPdfText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace sds {
namespace {

using ::testing::HasSubstr;

TEST(TSdbOutputPdf, SampleSheetIsWrittenAsPdfAWithItsChaptersAndHeader)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-sdspdf-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    layout::test::BlattUmgebung u;
    TSdbOutput blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-1001", "en-GB"), nullptr);
    const auto ziel = dir / "sheet.pdf";

    const std::string text = testsupport::sheetPdfText(blatt, &u.e.settings, ziel);
    EXPECT_THAT(text, HasSubstr("NC-1001"));
    EXPECT_THAT(text, HasSubstr("SECTION 1:"));
    EXPECT_THAT(text, HasSubstr("SECTION 16:"));
    EXPECT_THAT(text, HasSubstr("Page:"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sds
