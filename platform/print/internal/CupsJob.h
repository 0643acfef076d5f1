#pragma once

#include "platform/Result.h"
#include "platform/print/PrintTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Sends `pdf` to `printer` of the print service `server` as one job named `title`, with the
// printer's options, `copies` and `jobOptions` over the printer's of the same name. Gives the job id. On failure a job that was already
// created is cancelled, so nothing half-sent prints.
Result<int> submitPdfJob(const std::string& server, const Printer& printer,
                               const std::string& title, int copies,
                               const std::vector<PrintOption>& jobOptions, std::string_view pdf);

} // namespace platform
