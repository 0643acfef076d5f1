/*
 * Gives PDF tests a fixed set of document options, a scratch folder per test, and helpers that
 * draw one line of text and write whole text documents. A test derives from PdfTest, writes into
 * m_dir and can count what was left there with entries(). writeTextPdf creates the document, and
 * for each page it begins an A4 portrait page, calls drawText and ends the page before finishing
 * the document. drawText draws on the cairo context that PdfPageAccess hands out for the document.
 */
#pragma once

#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/internal/PdfPageAccess.h"
#include "testsupport/FixedClock.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace pdftest {

// 2026-12-13 07:31:52 UTC: a fixed clock keeps the output repeatable.
inline constexpr std::chrono::sys_seconds kFixedDate = testsupport::kFixedDate;

// The title carries letters outside ASCII and the characters <, & and >, so metadata written from
// these options includes text that markup and encodings must carry intact.
inline platform::PdfOptions fixedOptions()
{
    platform::PdfOptions options;
    options.date = kFixedDate;
    options.info.title = "Sicherheitsdatenblatt Ätzmittel <A&B>";
    options.info.author = "Müller";
    options.info.creator = "Taviro";
    options.info.keywords = "de-DE";
    return options;
}

// A folder of its own per test, removed afterwards.
class PdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name joins the process id, suite name and test name, so tests of different processes
        // and different tests get different folders.
        m_dir = std::filesystem::temp_directory_path() /
                ("pdf-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears whatever an earlier run with the same name left, so entries() sees
        // only what this test writes.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Counts only the folder's direct entries and does not descend into subfolders.
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_dir),
                                                      std::filesystem::directory_iterator()));
    }

    std::filesystem::path m_dir;
};

// Draws one line of text with pango at (x, y) from the page's top left, in PDF units.
inline void drawText(platform::PdfDocument& document, double x, double y, std::string_view text,
                     const char* font = "Liberation Sans 12")
{
    cairo_t* cr = platform::PdfPageAccess::context(document);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    // The length is passed explicitly, so the view's text is used without needing a terminating
    // null.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    // pango_cairo_show_layout puts the layout's top left at the current point, so y is the top of
    // the line, not its baseline.
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    // The layout keeps its own copy of the font description, so it can be freed here; the layout
    // itself is released after drawing.
    pango_font_description_free(description);
    g_object_unref(layout);
}

// Writes a document of `pages` pages, each with one line "Seite n", through the options.
inline platform::Status writeTextPdf(const std::filesystem::path& target,
                                 const platform::PdfOptions& options, int pages)
{
    auto document = platform::PdfDocument::create(target, options);
    // A failed create passes its error on unchanged, and no page is drawn.
    if (!document)
        return platform::Error{document.error()};
    for (int page = 1; page <= pages; ++page) {
        (*document)->beginPage(platform::kA4Portrait);
        // 72 units is one inch from the top and left edges; page 1 reads "Seite 1". With pages at
        // zero or below the loop never runs and a document without pages is finished.
        drawText(**document, 72, 72, "Seite " + std::to_string(page));
        (*document)->endPage();
    }
    return (*document)->finish();
}

} // namespace pdftest
