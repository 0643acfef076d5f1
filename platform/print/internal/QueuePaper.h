#pragma once

#include "platform/print/PrintTypes.h"

#include <optional>
#include <string>

namespace platform {

// The paper `printer` of the print service `server` prints on when a job names none: the paper
// the user chose for it (chosenPaper) where the service knows that name, else the queue's own
// default (its media-default, from a PPD's DefaultPageSize or set by the administrator).
// Nothing when the service cannot be asked or knows no default.
std::optional<PrintPaper> queuePaper(const std::string& server, const Printer& printer);

} // namespace platform
