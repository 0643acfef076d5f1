/*
 * Reads the print service's destinations over one connection and keeps them, with the server they
 * came from, as Printer values that callers pick by index or by display name. read() connects,
 * fetches the destinations with cupsGetDests2 and turns each into a Printer whose options leave
 * out the queue's state and description attributes and are sorted by name. FreeDests releases the
 * CUPS array on every return. select() and indexOf() work only on that stored copy, so a list does
 * not follow later changes at the service. kDefaultPrinter ties the two together: indexOf gives it
 * for an unknown name, and select resolves it to the destination marked default.
 */
#include "platform/print/PrinterList.h"

#include "platform/print/internal/CupsConnection.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

// What CUPS reports about a queue besides its job options: state and description, which
// are not the user's settings and mean nothing as job attributes.
constexpr std::string_view kDescriptionAttributes[] = {
    "auth-info-required",
    "device-uri",
    "marker-change-time",
    "printer-commands",
    "printer-info",
    "printer-is-accepting-jobs",
    "printer-is-shared",
    "printer-is-temporary",
    "printer-location",
    "printer-make-and-model",
    "printer-mandatory-job-attributes",
    "printer-state",
    "printer-state-change-time",
    "printer-state-reasons",
    "printer-type",
    "printer-uri-supported",
};

// A linear, exact and case-sensitive match against the sixteen names above.
bool isDescriptionAttribute(std::string_view name)
{
    return std::find(std::begin(kDescriptionAttributes), std::end(kDescriptionAttributes), name) !=
           std::end(kDescriptionAttributes);
}

Printer printerFrom(const cups_dest_t& dest)
{
    Printer printer;
    printer.name = dest.name;
    // CUPS gives a null instance for a plain queue; the empty string keeps displayName() at
    // "name".
    printer.instance = dest.instance ? dest.instance : "";
    printer.isDefault = dest.is_default != 0;
    for (int i = 0; i < dest.num_options; ++i) {
        const cups_option_t& option = dest.options[i];
        // Every other option is kept, and submitPdfJob sends every option of the Printer with each
        // job.
        if (!isDescriptionAttribute(option.name))
            printer.options.push_back({option.name, option.value});
    }
    // Sorting by name gives the options one order, whatever order CUPS held them in.
    std::sort(printer.options.begin(), printer.options.end(),
              [](const PrintOption& a, const PrintOption& b) { return a.name < b.name; });
    return printer;
}

// Releases the destination array on every path out of read(), the error return included.
struct FreeDests {
    int count = 0;
    cups_dest_t* dests = nullptr;
    ~FreeDests() { cupsFreeDests(count, dests); }
};

} // namespace

PrinterList::PrinterList(std::string server, std::vector<Printer> printers)
    : m_server(std::move(server)),
      m_printers(std::move(printers))
{
}

Result<PrinterList> PrinterList::read(const std::string& server)
{
    auto http = connectToPrintService(server);
    if (!http)
        return Error{http.error()};
    // Declared before the call so that its destructor also runs when read() returns an error.
    FreeDests dests;
    // The count alone cannot tell an empty service from a failure, so the check below also asks
    // cupsLastError; any status above IPP_STATUS_OK_EVENTS_COMPLETE is a failure.
    dests.count = cupsGetDests2(http->get(), &dests.dests);
    // A service without queues answers "not found"; that is an empty list, not a failure.
    if (dests.count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
        cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        return Error{"print service " + printServiceName(server) +
                           ": cannot list the printers: " + cupsLastErrorString()};
    }
    std::vector<Printer> printers;
    printers.reserve(static_cast<std::size_t>(dests.count));
    for (int i = 0; i < dests.count; ++i)
        printers.push_back(printerFrom(dests.dests[i]));
    // The server is kept so that select()'s error texts name the same service.
    return PrinterList(server, std::move(printers));
}

Result<Printer> PrinterList::select(int index) const
{
    // kDefaultPrinter is -1, so it is checked before the range test, which rejects every negative
    // index.
    if (index == kDefaultPrinter) {
        // Takes the first destination marked default, in list order.
        const auto found = std::find_if(m_printers.begin(), m_printers.end(),
                                        [](const Printer& p) { return p.isDefault; });
        if (found == m_printers.end())
            return Error{"print service " + printServiceName(m_server) +
                               ": no default printer is set"};
        return *found;
    }
    // With 3 printers, index 3 or -2 fails with "printer index 3 is outside the list of 3
    // printers".
    if (index < 0 || static_cast<std::size_t>(index) >= m_printers.size()) {
        return Error{"printer index " + std::to_string(index) + " is outside the list of " +
                           std::to_string(m_printers.size()) + " printers"};
    }
    return m_printers[static_cast<std::size_t>(index)];
}

int PrinterList::indexOf(std::string_view displayName) const
{
    for (std::size_t i = 0; i < m_printers.size(); ++i) {
        // The whole "name/instance" text is compared, so "laser" does not match "laser/draft".
        if (m_printers[i].displayName() == displayName)
            return static_cast<int>(i);
    }
    // select() turns this into the default printer, or into an error when none is set.
    return kDefaultPrinter;
}

} // namespace platform
