#include "platform/canvas/ImageSurface.h"
#include "platform/internal/CairoHandles.h"
#include "testsupport/TestPaths.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using platform::FontDesc;

struct SampleLine {
    std::string_view face;
    int charset;
    std::string_view text;
};

// One line per script the documents are printed in, each in the face and character set its
// print locale asks for.
constexpr SampleLine kSampleLines[] = {
    {"Arial", 0, "Deutsch: Gefahr! Verursacht schwere Verätzungen."},
    {"Arial", 178, "العربية: خطر! يسبب حروقا جلدية شديدة."},
    {"Arial", 177, "עברית: סכנה! גורם לכוויות עור חמורות."},
    {"Arial", 222, "ไทย: อันตราย! ทำให้ผิวหนังไหม้อย่างรุนแรง"},
    {"Arial", 0, "हिन्दी: खतरा! त्वचा में गंभीर जलन पैदा करता है।"},
    {"YaHei", 134, "中文：危险！造成严重皮肤灼伤和眼损伤。"},
    {"MS Gothic", 128, "日本語：危険！重篤な皮膚の薬傷及び眼の損傷。"},
    {"Malgun Gothic", 129, "한국어: 위험! 피부에 심한 화상과 눈 손상을 일으킴."},
};

std::unique_ptr<platform::ImageSurface> renderSamples()
{
    auto image =
        platform::ImageSurface::create({{900, 40 + 60 * std::size(kSampleLines)}, 150, 150});
    EXPECT_TRUE(image.ok());
    platform::Canvas& canvas = (*image)->canvas();
    canvas.setTextColor(0x000000);
    int y = 20;
    for (const SampleLine& line : kSampleLines) {
        canvas.setFont(FontDesc{std::string(line.face), line.charset, 30, 400, false, false});
        canvas.drawText(20, y, line.text, platform::TextAlign::Left);
        y += 60;
    }
    return std::move(*image);
}

struct Difference {
    double differingShare = 1.0;
    bool sameSize = false;
};

// Share of pixels whose brightest channel difference exceeds a quarter of the range: small
// anti-aliasing changes pass, a glyph missing, replaced by a box or shaped apart does not.
Difference compare(cairo_surface_t* actual, cairo_surface_t* expected)
{
    Difference result;
    const int width = cairo_image_surface_get_width(actual);
    const int height = cairo_image_surface_get_height(actual);
    if (width != cairo_image_surface_get_width(expected) ||
        height != cairo_image_surface_get_height(expected))
        return result;
    result.sameSize = true;
    cairo_surface_flush(actual);
    cairo_surface_flush(expected);
    long differing = 0;
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(actual) + y * cairo_image_surface_get_stride(actual));
        const auto* e = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(expected) + y * cairo_image_surface_get_stride(expected));
        for (int x = 0; x < width; ++x) {
            int largest = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const int delta = int((a[x] >> shift) & 0xFF) - int((e[x] >> shift) & 0xFF);
                largest = std::max(largest, std::abs(delta));
            }
            differing += largest > 64 ? 1 : 0;
        }
    }
    result.differingShare = double(differing) / (double(width) * height);
    return result;
}

// Every script must be shaped (joined Arabic, right-to-left Hebrew, stacked Thai marks,
// Devanagari conjuncts, CJK in its regional forms) and drawn in a covering face. The expected
// picture was checked by eye; a run writes its own picture beside the build for review.
TEST(DrawText, ShapesEveryScriptAsTheExpectedPicture)
{
    auto image = renderSamples();
    const std::filesystem::path actualPath =
        testsupport::binaryDir() / "platform" / "canvas-scripts-actual.png";
    ASSERT_TRUE(image->writePng(actualPath).ok());

    const std::filesystem::path expectedPath =
        testsupport::sourceDir() / "platform/canvas/tests/expected/scripts.png";
    platform::CairoSurface expected(cairo_image_surface_create_from_png(expectedPath.c_str()));
    ASSERT_EQ(cairo_surface_status(expected.get()), CAIRO_STATUS_SUCCESS) << expectedPath;
    platform::CairoSurface actual(cairo_image_surface_create_from_png(actualPath.c_str()));
    ASSERT_EQ(cairo_surface_status(actual.get()), CAIRO_STATUS_SUCCESS) << actualPath;

    const Difference difference = compare(actual.get(), expected.get());
    ASSERT_TRUE(difference.sameSize);
    EXPECT_LT(difference.differingShare, 0.001)
        << "compare " << actualPath << " with " << expectedPath;
}

} // namespace
