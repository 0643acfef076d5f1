#include "platform/canvas/ImageSurface.h"
#include "platform/canvas/internal/CairoCanvasFactory.h"
#include "platform/internal/CairoHandles.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using platform::Canvas;
using platform::FontDesc;
using platform::TextExtent;

constexpr double kPrinterDpi = 600.0;

cairo_status_t discard(void*, const unsigned char*, unsigned int)
{
    return CAIRO_STATUS_SUCCESS;
}

// A PDF page in points whose user space the canvas sees in 600-dpi device pixels, as the PDF
// back-end sets it up.
class PdfCanvas {
public:
    PdfCanvas()
        : m_surface(cairo_pdf_surface_create_for_stream(discard, nullptr, 595.0, 842.0)),
          m_cr(cairo_create(m_surface.get()))
    {
        cairo_scale(m_cr.get(), 72.0 / kPrinterDpi, 72.0 / kPrinterDpi);
        platform::DeviceCaps caps;
        caps.dpiX = caps.dpiY = kPrinterDpi;
        m_canvas = platform::createCairoCanvas(m_cr.get(), caps);
    }
    Canvas& canvas() { return *m_canvas; }

private:
    platform::CairoSurface m_surface;
    platform::CairoContext m_cr;
    std::unique_ptr<Canvas> m_canvas;
};

std::unique_ptr<platform::ImageSurface> makeImage()
{
    auto image = platform::ImageSurface::create({{200, 100}, kPrinterDpi, kPrinterDpi});
    EXPECT_TRUE(image.ok());
    return std::move(*image);
}

FontDesc font(std::string_view face, int charset, int height, int weight = 400)
{
    return FontDesc{std::string(face), charset, height, weight, false, false};
}

struct MeasureCase {
    std::string_view name;
    FontDesc font;
    std::string_view text;
};

const MeasureCase kMeasureCases[] = {
    {"latin", font("Arial", 0, 83), "Sicherheitsdatenblatt gemäß Verordnung (EG) Nr. 1907/2006"},
    {"bold serif", font("Times New Roman", 0, 100, 700), "Abschnitt 1: Bezeichnung"},
    {"mono", font("Courier New", 0, 50), "UN 1993 / 3 / II"},
    {"arabic", font("Arial", 178, 83), "صحيفة بيانات السلامة"},
    {"hebrew", font("Arial", 177, 83), "גיליון בטיחות"},
    {"thai", font("Arial", 222, 83), "เอกสารข้อมูลความปลอดภัย"},
    {"devanagari", font("Arial", 0, 83), "सुरक्षा डेटा शीट"},
    {"chinese", font("YaHei", 134, 83), "安全技术说明书"},
    {"japanese", font("MS Gothic", 128, 83), "安全データシート"},
    {"korean", font("Malgun Gothic", 129, 83), "물질안전보건자료"},
    {"with controls", font("Arial", 0, 83), "Zeile 1\r\nZeile\t2"},
};

// The layout pass may run on one surface and the print pass on another: both must agree.
TEST(MeasureText, ImageAndPdfSurfacesMeasureAlike)
{
    auto image = makeImage();
    PdfCanvas pdf;
    for (const MeasureCase& c : kMeasureCases) {
        SCOPED_TRACE(c.name);
        image->canvas().setFont(c.font);
        pdf.canvas().setFont(c.font);
        const TextExtent onImage = image->canvas().measureText(c.text);
        const TextExtent onPdf = pdf.canvas().measureText(c.text);
        EXPECT_GT(onImage.width, 0);
        EXPECT_GT(onImage.height, 0);
        EXPECT_EQ(onImage.width, onPdf.width);
        EXPECT_EQ(onImage.height, onPdf.height);
        EXPECT_EQ(onImage.advances, onPdf.advances);
    }
}

TEST(MeasureText, AdvancesRiseByCodePointAndEndAtTheWidth)
{
    auto image = makeImage();
    for (const MeasureCase& c : kMeasureCases) {
        SCOPED_TRACE(c.name);
        image->canvas().setFont(c.font);
        const TextExtent extent = image->canvas().measureText(c.text);
        ASSERT_FALSE(extent.advances.empty());
        EXPECT_EQ(extent.advances.back(), extent.width);
        EXPECT_TRUE(std::is_sorted(extent.advances.begin(), extent.advances.end()));
        ASSERT_EQ(extent.byteEnds.size(), extent.advances.size());
        EXPECT_EQ(extent.byteEnds.back(), c.text.size());
        // Each byte end is the start of a code point (or the end of the text).
        for (std::size_t end : extent.byteEnds) {
            if (end < c.text.size()) {
                EXPECT_NE(static_cast<unsigned char>(c.text[end]) & 0xC0, 0x80);
            }
        }
    }
}

// What the line breaking relies on: the advance after a character is the width of the text up
// to it, in logical order also for right-to-left text.
TEST(MeasureText, PrefixesMeasureAsTheirOwnText)
{
    auto image = makeImage();
    Canvas& canvas = image->canvas();
    const MeasureCase kCases[] = {
        {"latin", font("Arial", 0, 83), "Lagerklasse 10-13 (TRGS 510)"},
        {"hebrew", font("Arial", 177, 83), "גיליון בטיחות 2"},
        {"chinese", font("YaHei", 134, 83), "安全技术说明书 GHS"},
    };
    for (const MeasureCase& c : kCases) {
        canvas.setFont(c.font);
        const TextExtent whole = canvas.measureText(c.text);
        for (std::size_t i = 0; i < whole.advances.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(i));
            const TextExtent prefix = canvas.measureText(c.text.substr(0, whole.byteEnds[i]));
            EXPECT_NEAR(prefix.width, whole.advances[i], 1);
        }
    }
}

// The stand-ins are metric-compatible: at an em height of 100 pixels the line height and the
// advances are those the Windows faces have (from their font units: Arial's "0" is
// 1139/2048 em), so lines break where they broke before.
TEST(MeasureText, WindowsFacesKeepTheirWindowsMetrics)
{
    auto image = makeImage();
    Canvas& canvas = image->canvas();
    struct Case {
        std::string_view face;
        int lineHeight;
        int zeroWidth;
        int wWidth;
    };
    constexpr Case kCases[] = {
        {"Arial", 112, 56, 94},
        {"Times New Roman", 111, 50, 94},
        {"Courier New", 113, 60, 60},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.face);
        canvas.setFont(font(c.face, 0, 100));
        EXPECT_EQ(canvas.measureText("0").height, c.lineHeight);
        EXPECT_EQ(canvas.measureText("0").width, c.zeroWidth);
        EXPECT_EQ(canvas.measureText("W").width, c.wWidth);
    }
}

TEST(MeasureText, WiderFacesAndLargerFontsMeasureWider)
{
    auto image = makeImage();
    Canvas& canvas = image->canvas();
    const auto width = [&canvas](const FontDesc& f) {
        canvas.setFont(f);
        return canvas.measureText("Gefahrenhinweise illi").width;
    };
    EXPECT_GT(width(font("Courier New", 0, 83)), width(font("Arial", 0, 83)));
    EXPECT_GT(width(font("Arial", 0, 83, 700)), width(font("Arial", 0, 83)));
    EXPECT_GT(width(font("Arial", 0, 83)), width(font("Times New Roman", 0, 83)));
    EXPECT_NEAR(width(font("Arial", 0, 166)), 2 * width(font("Arial", 0, 83)), 2);
}

TEST(MeasureText, ControlCharactersAndBadBytesHaveNoWidthAndKeepTheirPlaces)
{
    auto image = makeImage();
    Canvas& canvas = image->canvas();
    canvas.setFont(font("Arial", 0, 83));
    const TextExtent plain = canvas.measureText("AB");
    const TextExtent broken = canvas.measureText("A\r\nB");
    EXPECT_EQ(broken.width, plain.width);
    EXPECT_EQ(broken.advances[0], broken.advances[2]);
    EXPECT_EQ(broken.byteEnds, (std::vector<std::size_t>{1, 2, 3, 4}));

    const TextExtent withNul = canvas.measureText(std::string_view("A\0B", 3));
    EXPECT_EQ(withNul.width, plain.width);
    EXPECT_EQ(withNul.byteEnds, (std::vector<std::size_t>{1, 2, 3}));

    // Separators and the C1 line break would otherwise start a second pango line.
    for (std::string_view separated : {"A\u2028B", "A\u2029B", "A\u0085B"}) {
        SCOPED_TRACE(separated);
        const TextExtent extent = canvas.measureText(separated);
        EXPECT_EQ(extent.width, plain.width);
        EXPECT_EQ(extent.height, plain.height);
        EXPECT_EQ(extent.advances.size(), 3u);
    }

    const TextExtent invalid = canvas.measureText("A\xC3\x28Z\xFF");
    EXPECT_EQ(invalid.byteEnds, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
    EXPECT_GT(invalid.width, plain.width);

    const TextExtent empty = canvas.measureText("");
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(empty.height, 0);
    EXPECT_TRUE(empty.advances.empty());
}

TEST(TextExtent, FitCountCountsTheCodePointsWithinTheWidth)
{
    TextExtent extent;
    extent.advances = {10, 20, 20, 35};
    struct Case {
        int maxWidth;
        std::size_t fit;
    };
    constexpr Case kCases[] = {{-1, 0}, {0, 0},  {9, 0},  {10, 1}, {19, 1},
                               {20, 3}, {34, 3}, {35, 4}, {99, 4}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.maxWidth);
        EXPECT_EQ(extent.fitCount(c.maxWidth), c.fit);
    }
}

} // namespace
