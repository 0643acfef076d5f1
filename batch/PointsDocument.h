#pragma once

#include "batch/DocumentRequest.h"

namespace batch {

// The "1000 points" list of request.points, the calculation a window edits, as it stands
// when the list is laid out; else of the quantities in request.pointsFile (one line per product:
// its id, a tab and the quantity; empty lines are skipped) under the ADR regime. Each product is
// read in the first print locale when it has that locale, else in the list's one fallback
// locale (en-GB, de-DE for a list in English), else as the product search finds it. Fails
// naming the line for an unknown product, a quantity that is no number, negative or too
// large, and a product without transport data; goods that are never exempted, a factor field
// the transport category overrides and a quantity of 0 are warnings in the log naming the
// line, and the row is taken.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makePointsDocument(const DocumentRequest& request);

} // namespace batch
