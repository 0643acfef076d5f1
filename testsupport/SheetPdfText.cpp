#include "testsupport/SheetPdfText.h"

#include "layout/TDruckvorgangPdf.h"
#include "layout/TOutput.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/picture/PictureLibrary.h"
#include "testsupport/FixedClock.h"
#include "testsupport/PdfText.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

} // namespace

bool writeSheetPdf(layout::TOutputInstructions& document, core::IniSettings* settings,
                   const std::filesystem::path& target, platform::PictureLibrary* pictures,
                   double* textAreaRightPt, double* footerTopPt, double* headerBottomPt)
{
    layout::PdfJobOptions options;
    options.datum = kFixedDate;
    options.autor = "Test";
    layout::TDruckvorgangPdf job(settings, options);
    // A sheet draws its pictograms from the program's pictures unless the caller brings its own.
    std::unique_ptr<platform::PictureLibrary> programPictures;
    if (pictures == nullptr) {
        auto opened = platform::PictureLibrary::open(resourceDir() / "pictures");
        EXPECT_TRUE(opened) << opened.error();
        if (!opened)
            return false;
        programPictures = std::move(*opened);
        pictures = programPictures.get();
    }
    job.Ausgabe().SetPictureLibrary(pictures);
    const auto result = job.InstruktionDrucken(document, target, 1, 1, 0);
    EXPECT_TRUE(result) << result.error();
    if (!result || *result != layout::PrintOutcome::Printed)
        return false;
    const auto& engine = dynamic_cast<const layout::TOutput&>(job.Ausgabe());
    if (textAreaRightPt != nullptr)
        *textAreaRightPt = engine.RealRightMm() * kPointsPerMm;
    const auto vonOben = [&](int px) {
        return (px + engine.PhysGutterPx().Top) / engine.PixelsPerMmY() * kPointsPerMm;
    };
    if (footerTopPt != nullptr)
        *footerTopPt = vonOben(engine.FooterTop());
    if (headerBottomPt != nullptr)
        *headerBottomPt = vonOben(engine.HeaderBottom());
    const std::vector<std::string> issues = platform::checkPdfA3b(target);
    EXPECT_TRUE(issues.empty()) << issues.front();
    return issues.empty();
}

std::string sheetPdfText(layout::TOutputInstructions& document, core::IniSettings* settings,
                         const std::filesystem::path& target, platform::PictureLibrary* pictures)
{
    if (!writeSheetPdf(document, settings, target, pictures))
        return {};
    return pdfText(target);
}

} // namespace testsupport
