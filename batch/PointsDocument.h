#pragma once

#include "batch/DocumentRequest.h"

#include <cstddef>

namespace batch {

// The longest line of a file of quantities, in bytes: a product id of at most 40 characters, a
// tab, a quantity of 15 significant digits with its digit groups and the unit after it fit
// many times over. A longer line is refused as soon as it is read that far, so that a file
// without line ends is never held whole.
inline constexpr std::size_t kLongestPointsLine = 1024;

// The "1000 points" list of request.points, the calculation a window edits, as it stands
// when the list is laid out; else of the quantities in request.pointsFile (one line per product:
// its id, a tab and the quantity; blank lines are skipped) under the ADR regime. Each product
// is named as the lists name it in the first print locale (documents::ListNameRows); ids match
// in any case. Fails naming the file when it holds no quantity or more than a list can hold
// (documents::kMostPointsRows; counted before any line is kept, the file read in blocks), and
// naming the line for a line longer than kLongestPointsLine, an unknown product, a quantity
// that is no number, negative, too large or ambiguous (documents::mengeLesen), and a product
// without transport data; goods that are never exempted, a factor field the transport category
// overrides, a transport category that is missing or unknown and a quantity of 0 are warnings
// in the log naming the line, and the row is taken.
core::Result<std::unique_ptr<layout::TOutputInstructions>>
makePointsDocument(const DocumentRequest& request);

} // namespace batch
