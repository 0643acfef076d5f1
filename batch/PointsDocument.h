#pragma once

#include "batch/DocumentRequest.h"

namespace batch {

// The "1000 points" list of request.points, the calculation a window edits, as it stands
// when the list is laid out; else of the quantities in request.pointsFile (one line per product: its
// id, a tab and the quantity; empty lines are skipped) under the ADR regime. Each product is
// read in the first print locale when it has that locale, else as the product search finds
// it. Fails naming the line for an unknown product, a quantity that is no number, negative
// or too large, and a product without transport data; a factor of 1000 or more is a warning
// in the log, and the row is taken.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makePointsDocument(const DocumentRequest& request);

} // namespace batch
