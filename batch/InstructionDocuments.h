#pragma once

#include "batch/DocumentRequest.h"

namespace batch {

// The operating instructions of request.kennung in the first print locale: generic, or for
// request.scope, whose instruction row is read from the user's local tables of the current
// delivery. Fails naming the product when its record or the local tables cannot be read.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeBaDocument(const DocumentRequest& request);

// The safety information sheet of request.kennung in the first print locale.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makeSiDocument(const DocumentRequest& request);

} // namespace batch
