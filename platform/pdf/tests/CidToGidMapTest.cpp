#include "platform/pdf/internal/PdfAFinisher.h"

#include "platform/file/AtomicFile.h"
#include "platform/internal/CairoHandles.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/CairoStringSink.h"
#include "platform/pdf/tests/PdfTestSupport.h"

#include <cairo-pdf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A page as cairo writes it, before the finishing pass: Latin text, symbols and CJK, so
// it holds a simple TrueType font, a TrueType CID font and a CFF CID font.
std::string cairoPage()
{
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(pdftest::appendTo, &bytes, 300, 200);
    cairo_t* cr = cairo_create(surface);
    const char* lines[] = {"Abschnitt 1 Ätzmittel", "→ ≤ ≥ ° µ ✓", "危险化学品"};
    for (int i = 0; i < 3; ++i) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string("Liberation Sans 14");
        pango_layout_set_font_description(layout, font);
        pango_layout_set_text(layout, lines[i], -1);
        cairo_move_to(cr, 20, 20 + 50 * i);
        pango_cairo_show_layout(cr, layout);
        pango_font_description_free(font);
        g_object_unref(layout);
    }
    cairo_destroy(cr);
    platform::finishSurface(surface);
    platform::destroySurface(surface);
    return bytes;
}

platform::Status finish(const std::string& bytes, const std::filesystem::path& target)
{
    platform::PdfAFinishing finishing;
    finishing.date = pdftest::kFixedDate;
    auto profile = platform::readWholeFile(platform::PdfOptions().outputIntentProfile);
    if (!profile)
        return platform::Error{profile.error()};
    finishing.outputIntentProfile = std::move(*profile);
    auto file = platform::AtomicFile::create(target);
    if (!file)
        return platform::Error{file.error()};
    if (platform::Status s = platform::finishPdfA3b(bytes, finishing, **file); !s)
        return s;
    return (*file)->commit();
}

// The first page drawn at 72 dpi, as raw pixels.
std::string rendered(std::unique_ptr<poppler::document> document)
{
    EXPECT_TRUE(document);
    if (!document)
        return {};
    std::unique_ptr<poppler::page> page(document->create_page(0));
    poppler::page_renderer renderer;
    const poppler::image image = renderer.render_page(page.get());
    return std::string(image.const_data(),
                       static_cast<std::size_t>(image.bytes_per_row() * image.height()));
}

class CidToGidMapTest : public pdftest::PdfTest {};

TEST_F(CidToGidMapTest, TrueTypeCidFontsGetIdentityAndThePageLooksTheSame)
{
    const std::string raw = cairoPage();
    const auto finished = m_dir / "finished.pdf";
    ASSERT_TRUE(finish(raw, finished));

    QPDF pdf;
    pdf.processFile(finished.c_str());
    int trueTypeCidFonts = 0;
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font"))
            continue;
        const bool trueTypeCid = object.getKey("/Subtype").isNameAndEquals("/CIDFontType2");
        trueTypeCidFonts += trueTypeCid ? 1 : 0;
        EXPECT_EQ(object.getKey("/CIDToGIDMap").isNameAndEquals("/Identity"), trueTypeCid)
            << object.unparse();
    }
    EXPECT_GE(trueTypeCidFonts, 1);
    EXPECT_THAT(platform::checkPdfA3b(finished), IsEmpty());

    const std::string before = rendered(std::unique_ptr<poppler::document>(
        poppler::document::load_from_raw_data(raw.data(), static_cast<int>(raw.size()))));
    const std::string after =
        rendered(std::unique_ptr<poppler::document>(poppler::document::load_from_file(finished)));
    EXPECT_FALSE(before.empty());
    EXPECT_TRUE(before == after) << "the page renders differently after the finishing pass";
}

TEST_F(CidToGidMapTest, CidBeyondTheEmbeddedGlyphsFailsTheFinishingNamingTheFont)
{
    // The widths name a CID the subset does not hold: Identity would be a lie.
    QPDF pdf;
    const std::string raw = cairoPage();
    pdf.processMemoryFile("cairo", raw.data(), raw.size());
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (object.isDictionary() && object.getKey("/Subtype").isNameAndEquals("/CIDFontType2")) {
            object.getKey("/W").appendItem(QPDFObjectHandle::newInteger(900));
            object.getKey("/W").appendItem(QPDFObjectHandle::parse("[500]"));
        }
    }
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    std::shared_ptr<Buffer> edited = writer.getBufferSharedPointer();

    const auto target = m_dir / "broken.pdf";
    const platform::Status status = finish(
        std::string(reinterpret_cast<const char*>(edited->getBuffer()), edited->getSize()), target);
    ASSERT_FALSE(status);
    EXPECT_THAT(status.error(), HasSubstr("LiberationSans: CID 900 is no glyph"));
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(entries(), 0u);
}

} // namespace
