/*
 * Tests PdfDocument, the writer that turns pages of text, pictures, outline entries, page links
 * and URI links into a PDF/A-3b file. Each test builds a file through beginPage, drawing, endPage
 * and finish. It then reads the file back with poppler for text, fonts, dates, version and
 * outline, or with qpdf for raw outline and link objects. Almost every produced file must also
 * pass checkPdfA3b. The helpers targetOf, collectOutline and linksOf turn qpdf structures into
 * plain records that are compared field by field. The last tests cover refused input and failures:
 * they must leave no output, or leave the old file untouched.
 */
#include "platform/pdf/PdfDocument.h"

#include "platform/file/AtomicFile.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfTestSupport.h"
#include "testsupport/PdfText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>
#include <poppler/cpp/poppler-toc.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using testsupport::utf8;

using platform::PdfDocument;
using platform::PdfRect;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::unique_ptr<poppler::document> openPoppler(const std::filesystem::path& file)
{
    // Takes ownership of the document testsupport::openPdf returns. The pointer is null when the
    // file cannot be opened, and callers assert on it.
    return std::unique_ptr<poppler::document>(testsupport::openPdf(file));
}

std::string pageText(const poppler::document& document, int index)
{
    // create_page hands back a page the caller must free, hence the unique_ptr.
    std::unique_ptr<poppler::page> page(document.create_page(index));
    return utf8(page->text());
}

// Where a destination array [page /XYZ left top zoom] leads: page from 1, and the top
// measured from the page's top edge as the document was drawn.
struct Target {
    int page = 0;
    double top = 0;
};

// Returns page 0 and top 0 when the destination is not an array of at least four items or names no
// page of the document.
Target targetOf(QPDF& pdf, QPDFObjectHandle destination)
{
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (!destination.isArray() || destination.getArrayNItems() < 4)
        return {};
    // Pages are matched by object identity, not by value.
    const QPDFObjGen page = destination.getArrayItem(0).getObjGen();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].getObjectHandle().getObjGen() != page)
            continue;
        // The top is the media box height minus the destination's y. On A4 portrait, 841.89 minus
        // 541.89 gives 300, the value addOutline was given.
        const double height = pages[i].getMediaBox().getArrayItem(3).getNumericValue();
        return {static_cast<int>(i) + 1, height - destination.getArrayItem(3).getNumericValue()};
    }
    return {};
}

struct OutlineLine {
    int depth;
    std::string title;
    bool open;
    int page;
    double top;
};

// Depth-first and parents before children, so the records come out in reading order with depth
// counted from the first call's value.
void collectOutline(QPDF& pdf, std::vector<QPDFOutlineObjectHelper> entries, int depth,
                    std::vector<OutlineLine>& out)
{
    for (QPDFOutlineObjectHelper& entry : entries) {
        const Target target = targetOf(pdf, entry.getDest());
        // A positive /Count means the entry shows its children opened.
        out.push_back({depth, entry.getTitle(), entry.getCount() > 0, target.page, target.top});
        collectOutline(pdf, entry.getKids(), depth + 1, out);
    }
}

// What a link annotation on a page leads to: a URI, or a page and a top.
struct LinkLine {
    std::string uri;
    Target target;
    int flags;
};

// pageIndex counts from 0. Only /Link annotations are taken, in their /Annots order.
std::vector<LinkLine> linksOf(QPDF& pdf, int pageIndex)
{
    std::vector<LinkLine> links;
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(pdf).getAllPages().at(pageIndex);
    for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations("/Link")) {
        QPDFObjectHandle dict = annotation.getObjectHandle();
        QPDFObjectHandle action = dict.getKey("/A");
        LinkLine line{
            {}, {}, dict.getKey("/F").isInteger() ? dict.getKey("/F").getIntValueAsInt() : 0};
        if (action.isDictionary() && action.getKey("/URI").isString())
            line.uri = action.getKey("/URI").getStringValue();
        // Links with a URI action have no /Dest, so their target stays page 0.
        line.target = targetOf(pdf, dict.getKey("/Dest"));
        links.push_back(line);
    }
    return links;
}

class PdfDocumentTest : public pdftest::PdfTest {};

TEST_F(PdfDocumentTest, TextStaysExtractableWithEveryFontEmbedded)
{
    const auto file = m_dir / "text.pdf";
    auto document = PdfDocument::create(file, pdftest::fixedOptions());
    ASSERT_TRUE(document) << document.error();
    (*document)->beginPage(platform::kA4Portrait);
    // German special characters and a Chinese line in another font force both simple and CID fonts
    // into the file.
    pdftest::drawText(**document, 72, 72, "Ätzend – Gefahr für Gewässer (ß, €)");
    pdftest::drawText(**document, 72, 120, "危险品 安全技术说明书", "Noto Sans CJK SC 12");
    (*document)->endPage();
    (*document)->beginPage(platform::kA4Landscape);
    pdftest::drawText(**document, 72, 72, "Seite zwei", "Liberation Serif Bold 10");
    (*document)->endPage();
    EXPECT_EQ((*document)->pageCount(), 2);
    ASSERT_TRUE((*document)->finish());

    auto reader = openPoppler(file);
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->pages(), 2);
    EXPECT_THAT(pageText(*reader, 0), HasSubstr("Ätzend – Gefahr für Gewässer (ß, €)"));
    EXPECT_THAT(pageText(*reader, 0), HasSubstr("危险品 安全技术说明书"));
    EXPECT_THAT(pageText(*reader, 1), HasSubstr("Seite zwei"));
    const std::vector<poppler::font_info> fonts = reader->fonts();
    // At least three fonts are expected, one for each face used, and every one must be embedded.
    ASSERT_GE(fonts.size(), 3u);
    for (const poppler::font_info& font : fonts)
        EXPECT_TRUE(font.is_embedded()) << font.name();
    std::unique_ptr<poppler::page> landscape(reader->create_page(1));
    // A4 landscape in points, width and height swapped from portrait.
    EXPECT_NEAR(landscape->page_rect().width(), 841.89, 0.01);
    EXPECT_NEAR(landscape->page_rect().height(), 595.28, 0.01);
    EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
}

// cairo asks for interpolation when it scales a picture smoothly; PDF/A forbids it.
TEST_F(PdfDocumentTest, ScaledPicturesStayConforming)
{
    const auto file = m_dir / "picture.pdf";
    auto document = PdfDocument::create(file, pdftest::fixedOptions());
    ASSERT_TRUE(document) << document.error();
    (*document)->beginPage(platform::kA4Portrait);
    // Draws straight through the page's cairo context, bypassing the text helpers.
    cairo_t* cr = platform::PdfPageAccess::context(**document);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    // The 4 by 4 picture is scaled twentyfold to 80 by 80 points at offset (20, 20), so cairo has
    // to scale it when drawing.
    cairo_scale(cr, 20, 20);
    cairo_set_source_surface(cr, picture, 1, 1);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // The source pattern holds its own reference, so the surface can be released once it is
    // painted.
    cairo_surface_destroy(picture);
    (*document)->endPage();
    ASSERT_TRUE((*document)->finish());
    EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
}

TEST_F(PdfDocumentTest, OutlineKeepsLevelsOpenStateAndPositions)
{
    const auto file = m_dir / "outline.pdf";
    auto document = PdfDocument::create(file, pdftest::fixedOptions());
    ASSERT_TRUE(document) << document.error();
    PdfDocument& pdf = **document;
    pdf.beginPage(platform::kA4Portrait);
    pdf.addOutline("1 Bezeichnung", 1, 1, 100);
    pdf.addOutline("1.1 Produktidentifikator", 2, 1, 300);
    pdf.endPage();
    pdf.beginPage(platform::kA4Portrait);
    pdf.addOutline("1.2 Verwendungen", 2, 2, 50);
    pdf.addOutline("Zu tief", 4, 2, 80);   // no level 3 above: taken as level 3
    pdf.addOutline("2 Gefahren", 1, 3, 0); // a page still ahead
    pdf.endPage();
    pdf.beginPage(platform::kA4Portrait);
    pdf.addOutline("2.1 Einstufung", 2, 3, 200.5);
    pdf.endPage();
    ASSERT_TRUE(pdf.finish());

    QPDF qpdf;
    qpdf.processFile(file.c_str());
    std::vector<OutlineLine> lines;
    // Depth starts at 1 to match the levels given to addOutline.
    collectOutline(qpdf, QPDFOutlineDocumentHelper(qpdf).getTopLevelOutlines(), 1, lines);
    const std::vector<OutlineLine> expected = {
        {1, "1 Bezeichnung", true, 1, 100},    {2, "1.1 Produktidentifikator", false, 1, 300},
        {2, "1.2 Verwendungen", false, 2, 50}, {3, "Zu tief", false, 2, 80},
        {1, "2 Gefahren", true, 3, 0},         {2, "2.1 Einstufung", false, 3, 200.5},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(lines[i].depth, expected[i].depth);
        EXPECT_EQ(lines[i].title, expected[i].title);
        EXPECT_EQ(lines[i].page, expected[i].page);
        EXPECT_NEAR(lines[i].top, expected[i].top, 0.01);
    }
    // Only the top level is shown opened; an entry without children has nothing to open.
    EXPECT_TRUE(lines[0].open);
    // This entry has a child ("Zu tief") yet stays closed, because only the top level is opened.
    EXPECT_FALSE(lines[2].open);
    EXPECT_TRUE(lines[4].open);

    auto reader = openPoppler(file);
    std::unique_ptr<poppler::toc> toc(reader->create_toc());
    ASSERT_TRUE(toc);
    const std::vector<poppler::toc_item*> top = toc->root()->children();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(utf8(top[0]->title()), "1 Bezeichnung");
    EXPECT_TRUE(top[0]->is_open());
    ASSERT_EQ(top[0]->children().size(), 2u);
    EXPECT_FALSE(top[0]->children()[1]->is_open());
    // poppler sees the level-4 entry nested under "1.2 Verwendungen", one level deeper.
    EXPECT_EQ(utf8(top[0]->children()[1]->children().at(0)->title()), "Zu tief");
    EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
}

TEST_F(PdfDocumentTest, LinksLeadToTheirAddressOrPosition)
{
    const auto file = m_dir / "links.pdf";
    auto document = PdfDocument::create(file, pdftest::fixedOptions());
    ASSERT_TRUE(document) << document.error();
    PdfDocument& pdf = **document;
    pdf.beginPage(platform::kA4Portrait); // nothing drawn: links must not depend on content
    struct UriCase {
        std::string_view given, stored;
    };
    // Each URI is paired with its stored form. Non-ASCII characters and spaces are stored
    // percent-encoded as UTF-8 bytes, and everything else is kept unchanged, including an
    // uppercase scheme.
    constexpr UriCase kUris[] = {
        {"https://www.example.com/sdb?id=4711&lang=de",
         "https://www.example.com/sdb?id=4711&lang=de"},
        // Parentheses and backslashes need escaping inside a PDF string.
        {"http://example.com/a'(b)\\c", "http://example.com/a'(b)\\c"},
        {"https://example.com/Ätzend ß", "https://example.com/%C3%84tzend%20%C3%9F"},
        {"MAILTO:sicherheit@example.com", "MAILTO:sicherheit@example.com"},
    };
    double y = 10;
    for (const UriCase& c : kUris) {
        // The links are stacked 20 apart, so none overlap.
        ASSERT_TRUE(pdf.addUriLink(PdfRect{10, y, 100, 12}, c.given));
        y += 20;
    }
    pdf.addPageLink(PdfRect{10, 400, 50, 10}, 2, 250); // forward to a page not begun yet
    pdf.endPage();
    pdf.beginPage(platform::kA4Landscape);
    pdf.addPageLink(PdfRect{0, 0, 10, 10}, 1, 0);
    pdf.endPage();
    ASSERT_TRUE(pdf.finish());

    QPDF qpdf;
    qpdf.processFile(file.c_str());
    const std::vector<LinkLine> first = linksOf(qpdf, 0);
    // Four URI links plus the one page link, in the order they were added.
    ASSERT_EQ(first.size(), std::size(kUris) + 1);
    for (std::size_t i = 0; i < std::size(kUris); ++i) {
        EXPECT_EQ(first[i].uri, kUris[i].stored);
        // Flags 4 is the Print flag alone, which PDF/A requires of annotations.
        EXPECT_EQ(first[i].flags, 4);
    }
    EXPECT_EQ(first.back().target.page, 2);
    // The target's top is measured from the page's top edge, as addPageLink was given it.
    EXPECT_NEAR(first.back().target.top, 250, 0.01);
    const std::vector<LinkLine> second = linksOf(qpdf, 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].target.page, 1);
    EXPECT_NEAR(second[0].target.top, 0, 0.01);
    EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
}

TEST_F(PdfDocumentTest, OnlyWebAndMailLinksAreAccepted)
{
    auto document = PdfDocument::create(m_dir / "refused.pdf", pdftest::fixedOptions());
    ASSERT_TRUE(document) << document.error();
    (*document)->beginPage(platform::kA4Portrait);
    // Refused inputs: a script scheme, a file scheme, an empty string, and a scheme that only
    // starts like http.
    for (std::string_view uri : {"javascript:alert(1)", "file:///etc/passwd", "", "httpx://a"}) {
        SCOPED_TRACE(uri);
        const platform::Status status = (*document)->addUriLink(PdfRect{0, 0, 10, 10}, uri);
        ASSERT_FALSE(status);
        EXPECT_THAT(status.error(), HasSubstr("is not an http, https or mailto address"));
    }
    (*document)->endPage();
}

TEST_F(PdfDocumentTest, InformationFieldsAndDatesReadBack)
{
    const auto file = m_dir / "info.pdf";
    // The document info values come from fixedOptions. The title's <, > and & must survive both
    // /Info and the XMP packet, which checkPdfA3b compares.
    ASSERT_TRUE(pdftest::writeTextPdf(file, pdftest::fixedOptions(), 1));
    auto reader = openPoppler(file);
    ASSERT_TRUE(reader);
    EXPECT_EQ(utf8(reader->info_key("Title")), "Sicherheitsdatenblatt Ätzmittel <A&B>");
    EXPECT_EQ(utf8(reader->info_key("Author")), "Müller");
    EXPECT_EQ(utf8(reader->info_key("Creator")), "Taviro");
    EXPECT_EQ(utf8(reader->info_key("Keywords")), "de-DE");
    // An unset subject reads back as empty.
    EXPECT_EQ(utf8(reader->info_key("Subject")), "");
    // Both dates must equal the fixed instant the options carry.
    const time_t expected = std::chrono::system_clock::to_time_t(pdftest::kFixedDate);
    EXPECT_EQ(reader->info_date_t("CreationDate"), expected);
    EXPECT_EQ(reader->info_date_t("ModDate"), expected);
    EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
}

TEST_F(PdfDocumentTest, HeaderVersionFollowsPDFReferenz)
{
    struct Case {
        std::string_view setting;
        int minor;
    };
    // Settings may carry a "PDF " prefix. An empty setting and "1.7" both give a 1.5 header in
    // these cases.
    constexpr Case kCases[] = {{"1.4", 4}, {"PDF 1.4", 4}, {"1.5", 5}, {"", 5}, {"1.7", 5}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.setting);
        // Each case overwrites the same file.
        const auto file = m_dir / "version.pdf";
        platform::PdfOptions options = pdftest::fixedOptions();
        options.version = platform::pdfVersionFromReferenz(c.setting);
        ASSERT_TRUE(pdftest::writeTextPdf(file, options, 2));
        auto reader = openPoppler(file);
        ASSERT_TRUE(reader);
        int major = 0;
        int minor = 0;
        reader->get_pdf_version(&major, &minor);
        EXPECT_EQ(major, 1);
        EXPECT_EQ(minor, c.minor);
        EXPECT_THAT(pageText(*reader, 1), HasSubstr("Seite 2"));
        EXPECT_THAT(platform::checkPdfA3b(file), IsEmpty());
    }
}

TEST_F(PdfDocumentTest, EqualInputGivesEqualBytes)
{
    ASSERT_TRUE(pdftest::writeTextPdf(m_dir / "a.pdf", pdftest::fixedOptions(), 3));
    ASSERT_TRUE(pdftest::writeTextPdf(m_dir / "b.pdf", pdftest::fixedOptions(), 3));
    auto a = platform::readWholeFile(m_dir / "a.pdf");
    auto b = platform::readWholeFile(m_dir / "b.pdf");
    ASSERT_TRUE(a && b);
    // Byte-for-byte equality of two runs with the same options and page count.
    EXPECT_EQ(*a, *b);
}

TEST_F(PdfDocumentTest, CreateNamesWhatIsMissing)
{
    // 200 bytes that cannot be an RGB ICC profile.
    ASSERT_TRUE(platform::writeFileAtomically(m_dir / "short.icc", std::string(200, 'x')));
    struct Case {
        std::filesystem::path target;
        std::filesystem::path profile;
        std::string_view message;
    };
    // A missing target directory fails at the temporary file. A missing profile is named by its
    // path, and a wrong one is rejected with the reason.
    const Case kCases[] = {
        {m_dir / "missing" / "out.pdf", pdftest::fixedOptions().outputIntentProfile,
         "missing/out.pdf: cannot create a temporary file"},
        {m_dir / "out.pdf", m_dir / "none.icc", "none.icc"},
        {m_dir / "out.pdf", m_dir / "short.icc",
         "short.icc: output-intent profile is not an RGB ICC profile"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        platform::PdfOptions options = pdftest::fixedOptions();
        options.outputIntentProfile = c.profile;
        auto document = PdfDocument::create(c.target, options);
        ASSERT_FALSE(document);
        EXPECT_THAT(document.error(), HasSubstr(c.message));
    }
    // No case may leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out.pdf"));
}

// A failed or cancelled document leaves the old file as it was and no temporary file.
TEST_F(PdfDocumentTest, FailureOrCancelLeavesTheOldFileAlone)
{
    const auto file = m_dir / "sdb.pdf";
    ASSERT_TRUE(platform::writeFileAtomically(file, "old"));
    struct Case {
        std::string_view name;
        std::string_view message; // empty: the document is dropped without finish()
        std::string title;
        void (*addPages)(PdfDocument&);
    };
    // An empty message means finish() is never called and the document is only dropped.
    const Case kCases[] = {
        {"cancelled", "", "Titel", [](PdfDocument&) {}},
        {"outline beyond the last page",
         "sdb.pdf: outline entry \"Kapitel 9\" points to page 9 of 1", "Titel",
         [](PdfDocument& d) { d.addOutline("Kapitel 9", 1, 9, 0); }},
        {"link beyond the last page", "sdb.pdf: link on page 2 points to page 3 of 2", "Titel",
         [](PdfDocument& d) {
             d.beginPage(platform::kA4Portrait);
             d.addPageLink(PdfRect{0, 0, 5, 5}, 3, 0);
             d.endPage();
         }},
        {"outline title not UTF-8", "sdb.pdf: outline entry 2: title is not valid UTF-8", "Titel",
         [](PdfDocument& d) {
             d.addOutline("Kapitel 1", 1, 1, 0);
             d.addOutline("Kapitel \xC0\xAF", 1, 1, 0); // an overlong "/"
         }},
        {"title not UTF-8", "sdb.pdf: document title is not valid UTF-8", "Gef\xE4hrlich",
         [](PdfDocument&) {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::PdfOptions options = pdftest::fixedOptions();
        options.info.title = c.title;
        auto document = PdfDocument::create(file, options);
        ASSERT_TRUE(document) << document.error();
        PdfDocument& pdf = **document;
        pdf.beginPage(platform::kA4Portrait);
        pdftest::drawText(pdf, 72, 72, "Seite 1");
        pdf.endPage();
        c.addPages(pdf);
        // Only the failing cases call finish(), and it must report their message.
        if (!c.message.empty()) {
            const platform::Status status = pdf.finish();
            ASSERT_FALSE(status);
            EXPECT_THAT(status.error(), HasSubstr(c.message));
        }
        // Assigning an error destroys the held document, finished or not. Afterwards the old
        // content must remain and the directory must hold no extra entry.
        document = platform::Error{"dropped"};
        auto content = platform::readWholeFile(file);
        ASSERT_TRUE(content);
        EXPECT_EQ(*content, "old");
        EXPECT_EQ(entries(), 1u);
    }
}

} // namespace
