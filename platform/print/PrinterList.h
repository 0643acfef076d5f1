#pragma once

#include "platform/Result.h"
#include "platform/print/PrintTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The printers the print service offers, in the order CUPS lists them (by name, then
// instance), each with the options the user configured for it.
class PrinterList {
public:
    // Index that stands for the default printer wherever a printer index is taken.
    static constexpr int kDefaultPrinter = -1;

    // Reads the destinations from the print service at `server` (a host, host:port or a
    // domain socket path; empty: the user's configured service). Fails when the service
    // cannot be reached; a service without printers gives an empty list.
    static Result<PrinterList> read(const std::string& server = {});

    const std::vector<Printer>& printers() const { return m_printers; }
    const std::string& server() const { return m_server; }

    // The printer at `index` (from 0), or the default printer for kDefaultPrinter. Fails
    // for an index outside the list and, for kDefaultPrinter, when no default is set.
    Result<Printer> select(int index) const;
    // The index of the destination shown as `displayName` ("name" or "name/instance"), or
    // kDefaultPrinter when there is none, so that an unknown name selects the default.
    int indexOf(std::string_view displayName) const;

private:
    PrinterList(std::string server, std::vector<Printer> printers);

    std::string m_server;
    std::vector<Printer> m_printers;
};

} // namespace platform
