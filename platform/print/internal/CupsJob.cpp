/*
 * Sends a finished PDF to a CUPS queue as one job over one connection, in three steps: create the
 * job with the merged options, stream the document in chunks, finish it. submitPdfJob builds the
 * option list and owns the job. sendDocument streams the data and reports failure, after which
 * submitPdfJob cancels the job it created. Error texts name the printer and append CUPS's text for
 * the last failing call.
 */
#include "platform/print/internal/CupsJob.h"

#include "platform/print/internal/CupsConnection.h"

#include <algorithm>

namespace platform {

namespace {

// Bytes handed to the connection per write.
constexpr std::size_t kWriteChunk = 64 * 1024;

// Reads cupsLastErrorString when called, so it must follow the failing CUPS call before any other
// call replaces the status.
std::string jobError(const Printer& printer, std::string_view what)
{
    return "printer " + printer.displayName() + ": " + std::string(what) + ": " +
           cupsLastErrorString();
}

// The final 1 passed to cupsStartDocument marks this as the job's last document.
Status sendDocument(http_t* http, const Printer& printer, int job, const std::string& title,
                          std::string_view pdf)
{
    if (cupsStartDocument(http, printer.name.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        return Error{jobError(printer, "cannot start the document")};
    }
    // A 150 KiB PDF goes out as 64, 64 and 22 KiB; an empty pdf writes nothing and goes straight
    // to finishing.
    for (std::size_t at = 0; at < pdf.size(); at += kWriteChunk) {
        const std::size_t length = std::min(kWriteChunk, pdf.size() - at);
        if (cupsWriteRequestData(http, pdf.data() + at, length) != HTTP_STATUS_CONTINUE) {
            // Reads the answer, so that the connection can still cancel the job.
            cupsFinishDocument(http, printer.name.c_str());
            return Error{jobError(printer, "cannot send the document")};
        }
    }
    // A status above the successful range means the service refused the document even though all
    // of its data was written.
    if (cupsFinishDocument(http, printer.name.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return Error{jobError(printer, "the document was not accepted")};
    return {};
}

} // namespace

Result<int> submitPdfJob(const std::string& server, const Printer& printer,
                               const std::string& title, int copies,
                               const std::vector<PrintOption>& jobOptions, std::string_view pdf)
{
    auto http = connectToPrintService(server);
    if (!http)
        return Error{"printer " + printer.displayName() + ": " + http.error()};
    // set() replaces an earlier value of the same name, so the order decides precedence: the
    // printer's options, then jobOptions, then copies, which always wins.
    CupsOptions options;
    for (const PrintOption& option : printer.options)
        options.set(option.name, option.value);
    for (const PrintOption& option : jobOptions)
        options.set(option.name, option.value);
    options.set("copies", std::to_string(copies));

    const int job = cupsCreateJob(http->get(), printer.name.c_str(), title.c_str(), options.count(),
                                  options.data());
    // cupsCreateJob gives 0 on failure; no job exists yet, so there is nothing to cancel.
    if (job == 0)
        return Error{jobError(printer, "the print service refused the job")};
    if (Status sent = sendDocument(http->get(), printer, job, title, pdf); !sent) {
        // The cancel's own result is ignored; the caller gets the send error.
        cupsCancelJob2(http->get(), printer.name.c_str(), job, 0);
        return Error{sent.error()};
    }
    return job;
}

} // namespace platform
