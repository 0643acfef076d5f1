// A line drawn from the shaping of its whole paragraph writes the same PDF as the line shaped
// on its own: every line of every paragraph below, cut at every character, is drawn both ways
// and the two PDF files compared. The paragraphs hold what changes glyphs at a line's edges:
// ligatures, combining marks, fallback fonts with spaces, fractions, control characters,
// right-to-left and complex scripts, Chinese in a font with contextual alternates.

#include "platform/canvas/internal/LineSlice.h"
#include "platform/canvas/internal/CairoCanvasFactory.h"
#include "platform/canvas/internal/FontCache.h"
#include "platform/internal/CairoHandles.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform::line_slice_test {
namespace {

constexpr int kDpi = 300;
constexpr double kPageWidth = 595.0;
constexpr double kPageHeight = 842.0;

struct Paragraph {
    const char* name;
    const char* face;
    std::string text;
    // Whether some of its lines are cut from the paragraph's shaping.
    bool someCut = true;
    bool underline = false;
};

const Paragraph kParagraphs[] = {
    {"ligatures", "Verdana", "office fluff affine fi fl, ffi final"},
    {"fallback font and spaces", "Arial", "x \xE2\x89\xA5 y \xE2\x87\x92 z \xE2\x9C\x93  a b"},
    {"combining marks", "Arial", "ve\xCC\x81rite\xCC\x81 Vie\xCC\xA3\xCC\x82t na\xCC\x80y"},
    {"fraction slash", "Segoe UI",
     "12\xE2\x81\x84"
     "34 and 5\xE2\x81\x84"
     "6 cups",
     false},
    {"control characters", "Arial", "one\ttwo\nthree four\r\nfive"},
    {"right to left", "Arial",
     "abc \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 def \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 12"},
    {"complex script", "Mangal",
     "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87 "
     "\xE0\xA4\xA6\xE0\xA5\x81\xE0\xA4\xA8\xE0\xA4\xBF\xE0\xA4\xAF\xE0\xA4\xBE",
     false},
    {"Chinese and Latin", "SimHei",
     "\xE5\x8C\x96\xE5\xAD\xA6\xE5\x93\x81"
     "ABC\xEF\xBC\x88\xE6\xB5\x8B\xE8\xAF\x95\xEF\xBC\x89"
     "\xE7\x9A\x84 1,5 %",
     false},
    {"Greek and Cyrillic", "Arial",
     "\xCE\x91\xCE\xBA\xCE\xB5\xCF\x84\xCF\x8C\xCE\xBD\xCE\xB7 "
     "\xD0\x90\xD1\x86\xD0\xB5\xD1\x82\xD0\xBE\xD0\xBD (96 %)"},
    {"spaces and symbols", "Arial",
     "a\xC2\xA0"
     "b\xE2\x80\x89"
     "c\xE2\x80\xAF"
     "d 10\xC2\xA0\xC2\xB0"
     "C \xC2\xAD x\xE2\x9D\xA4\xEF\xB8\x8F y"},
    {"Latin face with Chinese", "Arial", "Aceton \xE4\xB8\x99\xE9\x85\xAE (CAS 67-64-1)"},
    {"underlined", "Arial", "Flam. Liq. 2, H225", true, true},
};

FontDesc fontOf(const Paragraph& paragraph)
{
    FontDesc font;
    font.face = paragraph.face;
    font.height = 42;
    font.underline = paragraph.underline;
    return font;
}

// The byte offsets where a line may start or end: every code point boundary.
std::vector<std::size_t> boundaries(std::string_view text)
{
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            result.push_back(i);
    }
    return result;
}

// How many of the paragraph's lines can be cut from its shaping.
int cutLines(const Paragraph& paragraph)
{
    FontCache cache;
    const ShapedText shaped = cache.shape(fontOf(paragraph), paragraph.text);
    const TextShaping* source = shaped.shaping();
    if (source == nullptr)
        return 0;
    const std::vector<std::size_t> edges = boundaries(paragraph.text);
    int cut = 0;
    for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
        for (std::size_t e = b + 1; e < edges.size(); ++e) {
            cut += sliceLine(source->layout.get(), static_cast<int>(source->shapedOffset(edges[b])),
                             static_cast<int>(source->shapedOffset(edges[e])))
                       ? 1
                       : 0;
        }
    }
    return cut;
}

// A PDF with every line [begin, end) of the paragraph, one under the other, drawn from the
// paragraph's shaping or each shaped alone.
std::string linesAsPdf(const Paragraph& paragraph, bool fromParagraph)
{
    std::string pdf;
    CairoSurface surface(
        cairo_pdf_surface_create_for_stream(appendToString, &pdf, kPageWidth, kPageHeight));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                   "2026-01-01T00:00:00Z");
    {
        CairoContext cr(cairo_create(surface.get()));
        cairo_scale(cr.get(), 72.0 / kDpi, 72.0 / kDpi);
        DeviceCaps caps;
        caps.dpiX = caps.dpiY = kDpi;
        const std::unique_ptr<Canvas> canvas = createCairoCanvas(cr.get(), caps);
        canvas->setFont(fontOf(paragraph));
        const std::string_view text = paragraph.text;
        const ShapedText shaped = fromParagraph ? canvas->shapeText(text) : ShapedText();
        // The paragraph was drawn whole before: the canvas still keeps that shaping.
        if (fromParagraph) {
            EXPECT_NE(shaped.shaping(), nullptr);
        }
        const std::vector<std::size_t> edges = boundaries(text);
        int y = 0;
        for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
            for (std::size_t e = b + 1; e < edges.size(); ++e) {
                y = (y + 50) % 3000;
                if (fromParagraph)
                    canvas->drawLineOf(20, y, shaped, edges[b], edges[e]);
                else
                    canvas->drawText(20, y, text.substr(edges[b], edges[e] - edges[b]),
                                     TextAlign::Left);
            }
        }
    }
    finishSurface(surface.get());
    return pdf;
}

TEST(LineOfParagraph, EveryLineWritesThePdfOfTheLineShapedAlone)
{
    for (const Paragraph& paragraph : kParagraphs) {
        SCOPED_TRACE(paragraph.name);
        const std::string alone = linesAsPdf(paragraph, false);
        ASSERT_GT(alone.size(), 1000u);
        EXPECT_TRUE(linesAsPdf(paragraph, true) == alone);
        EXPECT_EQ(cutLines(paragraph) > 0, paragraph.someCut);
    }
}

// The lines that can differ are refused, so the comparison above is not won by refusing all.
TEST(LineOfParagraph, CutsPlainLinesAndRefusesEdgesThatShapeDifferently)
{
    struct Case {
        const char* face;
        std::string_view text;
        std::size_t begin;
        std::size_t end;
        bool cut;
    };
    const Case kCases[] = {
        {"Arial", "Safety data sheet for acetone", 7, 12, true},
        {"Arial", "Safety data sheet for acetone", 0, 12, true},
        {"Arial", "Safety data sheet for acetone", 18, 29, true},
        // Only common characters: the line alone would be of no script.
        {"Arial", "Safety data 1907/2006 sheet", 12, 22, false},
        // Inside the ligature "ffi".
        {"Verdana", "office", 2, 6, false},
        // A combining accent at the line's start, or just after its end.
        {"Arial", "ve\xCC\x81rite\xCC\x81", 3, 8, false},
        {"Arial", "ve\xCC\x81rite\xCC\x81", 0, 2, false},
        // A fraction slash in the paragraph.
        {"Segoe UI",
         "12\xE2\x81\x84"
         "34 cups",
         0, 3, false},
        // Right to left.
        {"Arial", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D abc", 0, 4, false},
        // A control character in the line.
        {"Arial", "one\ttwo three", 0, 8, false},
    };
    FontCache cache;
    // Held while the cases run: a text shaped again comes with the shaping still held.
    std::vector<ShapedText> shapedTexts;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.begin));
        FontDesc font;
        font.face = c.face;
        font.height = 42;
        shapedTexts.push_back(cache.shape(font, c.text));
        const TextShaping* source = shapedTexts.back().shaping();
        ASSERT_NE(source, nullptr);
        const auto slice =
            sliceLine(source->layout.get(), static_cast<int>(source->shapedOffset(c.begin)),
                      static_cast<int>(source->shapedOffset(c.end)));
        EXPECT_EQ(slice.has_value(), c.cut);
    }
}

} // namespace
} // namespace platform::line_slice_test
