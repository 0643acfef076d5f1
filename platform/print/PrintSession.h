#pragma once

#include "platform/Result.h"
#include "platform/canvas/Canvas.h"
#include "platform/print/PrintTypes.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PrintDocumentOptions {
    // The job's name in the printer queue.
    std::string title;
    // Copies the printer makes of the whole document; replaces the printer's own copies
    // option. A caller that draws its copies as pages of the document leaves this at 1. An
    // output file holds the document once.
    int copies = 1;
    PrintOrientation orientation = PrintOrientation::Portrait;
    // Not empty: the document goes into this file as PDF instead of to the printer.
    std::filesystem::path outputFile;
    // Device pixels per inch of the page canvas.
    double dpi = 600.0;
    // The document's creation date. Unset: the clock when the document begins. Tests and
    // repeatable output pass a fixed date, so the same pages give the same bytes.
    std::optional<std::chrono::sys_seconds> date = std::nullopt;
    // The paper the document is drawn for, portrait; unset: the printer's (paper()). The job
    // names it in its media option, so that no printer fits the pages to other paper.
    std::optional<PrintPaper> paper = std::nullopt;
    // Set: the pages are drawn for a sheet of this size, portrait, other than the paper (a
    // document that keeps the layout it was shown in): each page's canvas has the sheet's size,
    // and the sheet is scaled whole onto the paper and centred. Unset: the page is the paper.
    std::optional<PrintPageSize> sheet = std::nullopt;
    // Options of this job over the printer's of the same name ("sides", "outputorder",
    // "page-ranges"); copies and media are set by the fields copies and paper, and the job
    // carries no other paper option (PageSize, PageRegion), the printer's or these.
    std::vector<PrintOption> jobOptions = {};
};

// Printing on one printer, a document at a time: beginDocument(), drawing on the open page
// through canvas(), newPage() between pages, then endDocument() or abort().
//
// A document is drawn into a PDF stream and handed over as one job when it ends, with the
// printer's configured options (media, sides, resolution, ...), the paper it was drawn for,
// the title and the copies, so a document that is aborted, cancelled or fails never reaches the
// printer in part.
class PrintSession {
public:
    // A session on `printer` of the print service `server` (empty: the user's configured
    // service), as PrinterList gives both. Asks the service for the printer's paper.
    static std::unique_ptr<PrintSession> create(Printer printer, std::string server = {});
    // Aborts an open document; never throws.
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    const Printer& printer() const;
    // The paper the printer prints on when a job names none: the paper the user chose for it
    // (its media option, else its PageSize or PageRegion), else the queue's default paper as the print service reports it, else
    // A4 when the service cannot tell.
    const PrintPaper& paper() const;
    // The size of paper() for `orientation`.
    PrintPageSize pageSize(PrintOrientation orientation) const;

    // Starts a document with its first page open and clears an earlier cancel request. Fails
    // while a document is open, for copies below 1 and when the output file cannot be
    // created in its folder.
    Status beginDocument(const PrintDocumentOptions& options);
    bool printing() const;
    // The open page's canvas, in device pixels at the options' dpi, marked as a printer's, of
    // the paper's size or of the options' sheet, placed on the paper; valid until the next newPage(), abort() or endDocument().
    Canvas& canvas();
    // Ends the open page and opens the next. When a cancel was requested it aborts the
    // document instead and returns false.
    bool newPage();
    // Pages begun in the open document, the open page included.
    int pageCount() const;
    // Drops the open document; nothing is printed or written.
    void abort();
    // Ends the document and sends it as one job, or writes the output file. Gives Cancelled,
    // after aborting, when a cancel was requested. On failure nothing is printed, no job is
    // left in the queue and no output file is written.
    Result<PrintOutcome> endDocument();

    // Asks the open document to stop at the next newPage() or endDocument(). Safe to call
    // from another thread and from a progress handler while a page is drawn.
    void requestCancel();
    bool cancelRequested() const;

    // The print service's id of the last job sent; 0 before any and for file output.
    int jobId() const;

private:
    friend class PrintPageAccess;
    struct Impl;
    explicit PrintSession(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
