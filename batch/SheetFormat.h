#pragma once

#include "core/Result.h"
#include "documents/labels/LabelNote.h"

#include <optional>
#include <string>
#include <vector>

namespace layout {
class TOutput;
class TOutputInstructions;
} // namespace layout

namespace batch {

// The labels one sheet of a label-sheet format (0 to 15) holds.
int labelsPerSheet(int format);

// The formats a label asked for on `format` tries, nearest first: that format, then those with
// fewer, larger labels, the most labels per sheet first (the first of equals first). Format 0,
// one label on the whole sheet, comes last.
std::vector<int> formatsFrom(int format);

// Where a label stands on its sheet, as fitLabelSheet finds it.
struct LabelSheetFit {
    int asked = 0;
    // The format the label is laid out on; none when the format asked for explicitly does not
    // hold it.
    std::optional<int> format;
    // Why the format asked for does not hold the label (in English, from the layout or the
    // volume class), empty when it does.
    std::string reason;
    // A refused explicit choice: the formats with fewer, larger labels that hold the label, in
    // table order.
    std::vector<int> holding;
    // What the run and the preview say about the label laid out on `format`, once per layout:
    // the kept format it gave way from, and labelNotes, a text gone below its class naming the
    // nearest format that holds it at the class's x-height, or, where none does, the format
    // that gives the largest text.
    std::vector<documents::LabelNote> notes;
    bool gaveWay() const { return format && *format != asked; }
};

// The one rule of a label's sheet format for every front end. The document, lent to `engine`,
// is laid out on `format` with a measuring surface of its own (the engine is left without a
// canvas, set to the format the label stands on). A format kept in the settings or taken by
// default (`kept`) that cannot hold the label (its volume class allows fewer labels per sheet,
// or its content does not fit a cell at the least x-height) gives way to the nearest of
// formatsFrom that can; when none can, the error is the reason of the whole sheet (format 0).
// A format asked for explicitly is not replaced: the answer then names the formats with fewer,
// larger labels that hold the label. A label whose text went below its class's x-height on its
// format is laid out on the formats with fewer, larger labels until one holds it at that size
// (where none does, the one with the largest text is noted), and on its own again.
// Any other failure of the layout (a label refused for a missing package size) is the error as
// the layout gives it.
core::Result<LabelSheetFit> fitLabelSheet(layout::TOutputInstructions& document,
                                          layout::TOutput& engine, int format, bool kept);

// The formats as a message lists them: "0 (A4 = Avery 3478, ..., 1 (210x297 mm)), 1 (...)".
std::string formatNames(const std::vector<int>& formats);

} // namespace batch
