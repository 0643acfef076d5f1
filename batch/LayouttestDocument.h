#pragma once

#include "batch/DocumentRequest.h"

namespace batch {

// The layout test page in the first print locale (one language at most).
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeLayouttestDocument(const DocumentRequest& request);

} // namespace batch
