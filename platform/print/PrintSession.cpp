/*
 * Draws each document page by page with cairo into an in-memory PDF and, at endDocument, either
 * commits it to an output file or submits it as one CUPS job. Impl holds the session state
 * (printer, server, default paper, cancel flag, last job id) and the open document's state, and a
 * non-null surface is what marks a document as open. beginDocument sets up the paper, the sheet
 * placement and the surface and opens the first page; newPage closes and reopens pages.
 * endDocument finishes the surface, delivers and drops the document, while abort drops it without
 * delivery. The cancel flag is atomic so another thread may set it, and it is checked only in
 * newPage and endDocument.
 */
#include "platform/print/PrintSession.h"

#include "platform/canvas/internal/SurfaceCanvas.h"
#include "platform/file/AtomicFile.h"
#include "platform/internal/CairoHandles.h"
#include "platform/pdf/internal/PdfDates.h"
#include "platform/print/PrintPaper.h"
#include "platform/print/internal/CupsJob.h"
#include "platform/print/internal/PrintPageAccess.h"
#include "platform/print/internal/QueuePaper.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <utility>

namespace platform {

namespace {

constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

// The user's paper option where the tables know its size, without asking the service; else
// the queue's paper as the service reports it; else A4.
PrintPaper printerPaper(const std::string& server, const Printer& printer)
{
    // A chosen name the tables do not know, such as a driver-specific one, falls through to asking
    // the queue.
    if (const std::optional<std::string> media = chosenPaper(printer)) {
        if (std::optional<PrintPaper> named = paperNamed(*media))
            return *named;
    }
    if (std::optional<PrintPaper> queue = queuePaper(server, printer))
        return *queue;
    return paperOfSize(kA4WidthMm, kA4HeightMm);
}

// Landscape swaps width and height; the final return covers a value outside the enum.
PrintPageSize oriented(const PrintPageSize& size, PrintOrientation orientation)
{
    switch (orientation) {
    case PrintOrientation::Portrait:
        return size;
    case PrintOrientation::Landscape:
        return {size.height, size.width};
    }
    return size;
}

// Where a sheet of `sheet` lands on a page of `page`: scaled whole onto it and centred.
SheetPlacement fitted(const PrintPageSize& sheet, const PrintPageSize& page)
{
    // A Letter sheet (612 x 792) on A4 (595.28 x 841.89) scales by min(0.973, 1.063) = 0.973,
    // leaving x 0 and y about 35.8 points.
    const double scale = std::min(page.width / sheet.width, page.height / sheet.height);
    return {(page.width - sheet.width * scale) / 2, (page.height - sheet.height * scale) / 2,
            scale};
}

// The options without those that name a paper, which the job's media replaces.
std::vector<PrintOption> withoutPaper(std::vector<PrintOption> options)
{
    // Drops media, PageSize and PageRegion by name, whichever side they came from.
    std::erase_if(options, [](const PrintOption& option) { return isPaperOption(option.name); });
    return options;
}

} // namespace

struct PrintSession::Impl {
    Printer printer;
    std::string server;
    PrintPaper paper;
    // Atomic because requestCancel may run on another thread while a page is drawn.
    std::atomic<bool> cancel{false};
    // Kept across documents; only a successful submit changes it, so file output leaves the
    // previous id.
    int lastJob = 0;

    // The open document.
    PrintDocumentOptions options;
    // The paper of the open document, which may differ from `paper` when the options name another.
    PrintPaper drawnPaper;
    // Non-null only when an output file was asked for; deliver uses this to choose file or job.
    std::unique_ptr<AtomicFile> file;
    // Declared before the surface, which writes into it until it is destroyed.
    std::string pdf;
    // Non-null exactly while a document is open; printing() tests it.
    CairoSurface surface;
    CairoContext page;
    std::unique_ptr<SurfaceCanvas> canvas;
    DeviceCaps caps;
    SheetPlacement placement;
    int pages = 0;

    // Each page gets a fresh context and a canvas built from the caps and placement fixed in
    // beginDocument.
    void openPage()
    {
        page.reset(cairo_create(surface.get()));
        canvas = std::make_unique<SurfaceCanvas>(surface.get(), caps, placement);
        ++pages;
    }

    // The page's canvas is released first so none outlives its page; cairo_show_page then emits
    // the page.
    void closePage()
    {
        canvas.reset();
        cairo_show_page(page.get());
    }

    // The canvas and context use the surface, so they are released before it; the file is released
    // without a commit.
    void dropDocument()
    {
        canvas.reset();
        page.reset();
        surface.reset();
        file.reset();
        // A batch can hold many megabytes of PDF; give the memory back between documents.
        std::string().swap(pdf);
        pages = 0;
    }

    Result<PrintOutcome> deliver();
};

Result<PrintOutcome> PrintSession::Impl::deliver()
{
    // File output writes the document once, whatever the copies.
    if (file) {
        file->write(pdf);
        if (Status committed = file->commit(); !committed)
            return Error{committed.error()};
        return PrintOutcome::Printed;
    }
    // The job names the paper its pages were drawn for, and no other.
    std::vector<PrintOption> jobOptions = withoutPaper(options.jobOptions);
    jobOptions.push_back({"media", drawnPaper.name});
    Printer sentTo = printer;
    sentTo.options = withoutPaper(printer.options);
    auto job = submitPdfJob(server, sentTo, options.title, options.copies, jobOptions, pdf);
    if (!job)
        return Error{job.error()};
    lastJob = *job;
    return PrintOutcome::Printed;
}

PrintSession::PrintSession(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

PrintSession::~PrintSession() = default;

std::unique_ptr<PrintSession> PrintSession::create(Printer printer, std::string server)
{
    auto impl = std::make_unique<Impl>();
    impl->printer = std::move(printer);
    impl->server = std::move(server);
    // The paper is decided once at creation, possibly by asking the service, and not re-read per
    // document.
    impl->paper = printerPaper(impl->server, impl->printer);
    return std::unique_ptr<PrintSession>(new PrintSession(std::move(impl)));
}

const Printer& PrintSession::printer() const
{
    return m_impl->printer;
}

const PrintPaper& PrintSession::paper() const
{
    return m_impl->paper;
}

PrintPageSize PrintSession::pageSize(PrintOrientation orientation) const
{
    return oriented(m_impl->paper.size, orientation);
}

Status PrintSession::beginDocument(const PrintDocumentOptions& options)
{
    if (printing())
        return Error{"printer " + m_impl->printer.displayName() + ": a document is already open"};
    if (options.copies < 1) {
        return Error{"printer " + m_impl->printer.displayName() + ": " +
                     std::to_string(options.copies) + " copies asked for, at least 1 needed"};
    }
    // The file is created before the surface; if the surface then fails, dropDocument releases it.
    if (!options.outputFile.empty()) {
        auto file = AtomicFile::create(options.outputFile);
        if (!file)
            return Error{file.error()};
        m_impl->file = std::move(*file);
    }
    m_impl->options = options;
    m_impl->drawnPaper = options.paper.value_or(m_impl->paper);
    m_impl->cancel = false;
    // A4 in landscape gives a 841.89 x 595.28 point page.
    const PrintPageSize size = oriented(m_impl->drawnPaper.size, options.orientation);
    const PrintPageSize sheet =
        options.sheet ? oriented(*options.sheet, options.orientation) : size;
    // The canvas has the sheet's size, so drawing coordinates follow the sheet while the PDF page
    // has the paper's size.
    m_impl->caps = pageCaps(sheet.width, sheet.height, options.dpi, true);
    m_impl->placement = options.sheet ? fitted(sheet, size) : SheetPlacement{};
    m_impl->surface.reset(
        cairo_pdf_surface_create_for_stream(appendToString, &m_impl->pdf, size.width, size.height));
    // cairo reports a failed creation through the surface status, so it is checked here.
    if (const cairo_status_t status = cairo_surface_status(m_impl->surface.get())) {
        m_impl->dropDocument();
        return Error{"printer " + m_impl->printer.displayName() + ": " + cairoStatusText(status)};
    }
    if (options.date) {
        const std::string date = xmpDate(*options.date);
        cairo_pdf_surface_set_metadata(m_impl->surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                       date.c_str());
    }
    m_impl->openPage();
    return {};
}

bool PrintSession::printing() const
{
    return m_impl->surface != nullptr;
}

bool PrintSession::newPage()
{
    assert(printing() && "newPage() needs an open document");
    // Cancel is checked before the page is closed, so a cancelled document emits no further page.
    if (m_impl->cancel) {
        abort();
        return false;
    }
    m_impl->closePage();
    m_impl->openPage();
    return true;
}

int PrintSession::pageCount() const
{
    return m_impl->pages;
}

void PrintSession::abort()
{
    m_impl->dropDocument();
}

Result<PrintOutcome> PrintSession::endDocument()
{
    assert(printing() && "endDocument() needs an open document");
    if (m_impl->cancel) {
        abort();
        return PrintOutcome::Cancelled;
    }
    m_impl->closePage();
    // The context is released before the surface is finished.
    m_impl->page.reset();
    finishSurface(m_impl->surface.get());
    // Finishing flushes the remaining PDF, so write errors show up only now.
    if (const cairo_status_t status = cairo_surface_status(m_impl->surface.get())) {
        m_impl->dropDocument();
        return Error{"printer " + m_impl->printer.displayName() + ": " + cairoStatusText(status)};
    }
    Result<PrintOutcome> outcome = m_impl->deliver();
    // The document is dropped whether delivery succeeded or not, so the session can begin another.
    m_impl->dropDocument();
    return outcome;
}

void PrintSession::requestCancel()
{
    m_impl->cancel = true;
}

bool PrintSession::cancelRequested() const
{
    return m_impl->cancel;
}

int PrintSession::jobId() const
{
    return m_impl->lastJob;
}

Canvas& PrintSession::canvas()
{
    assert(m_impl->canvas && "the page canvas exists while a document is open");
    return m_impl->canvas->canvas();
}

// Gives the friend class PrintPageAccess the raw cairo context of the open page.
cairo_t* PrintPageAccess::context(PrintSession& session)
{
    assert(session.m_impl->page && "the page context exists while a document is open");
    return session.m_impl->page.get();
}

} // namespace platform
