#pragma once

#include "platform/Result.h"
#include "platform/print/PrintTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PrinterList;

// The destination the list shows as `displayName` ("name" or "name/instance"); nothing when
// the list has none of that name. Unlike PrinterList::indexOf, an unknown name never stands
// for the default printer.
std::optional<Printer> findPrinter(const PrinterList& list, std::string_view displayName);

// What the print service says of a queue now.
struct QueueState {
    // Whether the queue takes new jobs (cupsaccept / cupsreject).
    bool accepting = true;
    // Whether the queue is stopped (paused, cupsdisable): it still takes jobs and holds them
    // until it is resumed.
    bool stopped = false;
    // The reason the service gives for the state (printer-state-message), as it words it;
    // may be empty.
    std::string message;
};

// The state of the queue `queue` (a queue name, without an instance) at the print service
// `server` (empty: the user's configured service). Nothing when the service has no such
// queue; fails when the service cannot be reached or does not answer.
Result<std::optional<QueueState>> readQueueState(const std::string& server,
                                                 std::string_view queue);

} // namespace platform
