#include "desktop/preview/SheetRecordings.h"

#include "layout/SheetRecording.h"
#include "layout/TOutput.h"

#include <utility>

namespace desktop {

core::Result<const RecordedSheet*> SheetRecordings::sheet(layout::TOutput& output, int blatt,
                                                          double layoutDpi)
{
    if (const auto kept = m_sheets.find(blatt); kept != m_sheets.end())
        return &kept->second;
    auto recorded = layout::recordSheet(output, blatt, layoutDpi);
    ++m_generatorRuns;
    if (!recorded)
        return core::Error{recorded.error()};
    return &m_sheets.insert_or_assign(blatt, std::move(*recorded)).first->second;
}

void SheetRecordings::keepOnly(int blatt)
{
    std::erase_if(m_sheets, [blatt](const auto& entry) { return entry.first != blatt; });
}

} // namespace desktop
