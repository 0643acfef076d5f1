#include "batch/SheetFormat.h"

#include "layout/RDruckformat.h"

namespace batch {

int labelsPerSheet(int format)
{
    const layout::RDruckformat& row = layout::PrintFormatTable()[static_cast<std::size_t>(format)];
    return row.spalten * row.zeilen;
}

std::optional<int> formatWithin(int format, int maxLabels)
{
    if (labelsPerSheet(format) <= maxLabels)
        return format;
    std::optional<int> largest;
    const int formats = static_cast<int>(layout::PrintFormatTable().size());
    for (int i = 0; i < formats; ++i) {
        if (labelsPerSheet(i) <= maxLabels &&
            (!largest || labelsPerSheet(i) > labelsPerSheet(*largest)))
            largest = i;
    }
    return largest;
}

} // namespace batch
