#pragma once

#include <optional>

namespace batch {

// The labels one sheet of a label-sheet format (0 to 15) holds.
int labelsPerSheet(int format);

// The format a document that allows at most `maxLabels` labels per sheet is written on when
// `format` is asked for: that format when its sheet holds no more, else the format with the
// most labels that still fits (the first of equals); none when no format fits. The preview
// and taviro-print give way alike when the format comes from the settings.
std::optional<int> formatWithin(int format, int maxLabels);

} // namespace batch
