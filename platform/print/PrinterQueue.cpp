/*
 * Finds one destination by display name and asks the print service for the current state of one
 * queue. findPrinter searches a PrinterList that has already been read. readQueueState opens its
 * own connection and sends a Get-Printer-Attributes request for the three state attributes only.
 * It fills a QueueState whose fields keep their defaults (accepting, not stopped, no message) for
 * any attribute the answer lacks. A queue the service does not know gives an empty optional, not
 * an error.
 */
#include "platform/print/PrinterQueue.h"

#include "platform/print/PrinterList.h"
#include "platform/print/internal/CupsConnection.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// The attributes named in requested-attributes; readQueueState reads these three from the answer.
constexpr const char* kStateAttributes[] = {"printer-is-accepting-jobs", "printer-state",
                                            "printer-state-message"};

} // namespace

std::optional<Printer> findPrinter(const PrinterList& list, std::string_view displayName)
{
    const auto& printers = list.printers();
    // An exact match on the display name, so an instance must be asked for as "name/instance".
    const auto found = std::find_if(printers.begin(), printers.end(), [&](const Printer& p) {
        return p.displayName() == displayName;
    });
    if (found == printers.end())
        return std::nullopt;
    return *found;
}

Result<std::optional<QueueState>> readQueueState(const std::string& server,
                                                 std::string_view queue)
{
    auto http = connectToPrintService(server);
    if (!http)
        return Error{http.error()};
    char uri[HTTP_MAX_URI];
    const std::string name(queue);
    // Only the path "/printers/<queue>" chooses the queue; the connection itself goes to `server`.
    // HTTP_URI_CODING_ALL percent-encodes characters of the name that a URI cannot carry.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kStateAttributes)), nullptr, kStateAttributes);
    // cupsDoRequest frees the request.
    const IppMessage response(cupsDoRequest(http->get(), request, "/"));
    // Checked before the general test, because NOT_FOUND lies above IPP_STATUS_OK_EVENTS_COMPLETE
    // and would otherwise count as an error.
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return std::optional<QueueState>();
    // No answer at all, or any status above the successful range, is an error that names the
    // queue.
    if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return Error{"print service " + printServiceName(server) + ": cannot read the state of " +
                     name + ": " + cupsLastErrorString()};
    }
    QueueState state;
    if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-is-accepting-jobs",
                                              IPP_TAG_BOOLEAN))
        state.accepting = ippGetBoolean(a, 0) != 0;
    if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        state.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* a =
            ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT)) {
        // A null text leaves the message empty.
        if (const char* text = ippGetString(a, 0, nullptr))
            state.message = text;
    }
    return std::optional<QueueState>(std::move(state));
}

} // namespace platform
