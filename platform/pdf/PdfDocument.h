#pragma once

#include "platform/Result.h"
#include "platform/canvas/Canvas.h"
#include "platform/pdf/PdfTypes.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// A PDF/A-3b file built page by page. Each page is drawn through the canvas beginPage() hands
// out, in device pixels at the options' canvasDpi, until endPage().
//
// Nothing appears at the target until finish() succeeds: the pages are collected in
// memory, made PDF/A-3b by a finishing pass and written under a temporary name in the
// target's folder, which is renamed onto the target. Destroying the document without
// finish() (a cancelled or failed job) removes the temporary file and leaves any old
// file at the target untouched.
class PdfDocument {
public:
    // Fails when the target's folder cannot take a file or the output-intent profile
    // cannot be read.
    static Result<std::unique_ptr<PdfDocument>> create(const std::filesystem::path& target,
                                                             const PdfOptions& options);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Starts the next page with its own size; only one page is open at a time. The canvas
    // is valid until endPage().
    Canvas& beginPage(PdfSize size);
    void endPage();
    // Pages begun so far; the open page included.
    int pageCount() const;

    // An outline entry at `level` (from 1) that opens `page` (from 1) at `y` from its top.
    // A level more than one below the previous entry's is taken as one below it. Entries
    // of level 1 are shown opened, deeper ones closed. `page` may lie ahead; finish()
    // fails when it never comes, and when a title is not valid UTF-8.
    void addOutline(std::string_view title, int level, int page, double y);

    // A link area on the open page. Only http, https and mailto targets are accepted;
    // characters outside printable ASCII are percent-encoded.
    Status addUriLink(const PdfRect& area, std::string_view uri);
    // A link area on the open page that opens `page` (from 1) at `y` from its top.
    void addPageLink(const PdfRect& area, int page, double y);

    // Closes the document, runs the PDF/A pass and renames the file into place. Call once,
    // with no page open. On failure nothing is left at the target but what was there.
    Status finish();

private:
    friend class PdfPageAccess;
    struct Impl;
    explicit PdfDocument(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
