#pragma once

#include "core/Result.h"
#include "layout/SheetRecording.h"

#include <map>

namespace layout {
class TOutput;
}

namespace desktop {

// A sheet as the generator drew it, with its links and outline entries.
using RecordedLink = layout::RecordedLink;
using RecordedSheet = layout::RecordedSheet;

// The sheets of one laid-out document, each drawn by the generator once and then replayed for
// every repaint, zoom step and bitmap save. Whoever lays the document out again discards them.
class SheetRecordings {
public:
    // The recording of sheet `blatt` (from 1), made by the engine's print pass on a recording
    // canvas at layoutDpi when it is not kept yet. The engine's own link and outline handlers
    // are left as they were. An error names the sheet; a failed sheet is not kept.
    core::Result<const RecordedSheet*> sheet(layout::TOutput& output, int blatt,
                                             double layoutDpi);
    void clear() { m_sheets.clear(); }
    // Forgets every sheet but `blatt`: the memory-saving mode keeps only the one shown.
    void keepOnly(int blatt);
    // How many sheets the generator has drawn into recordings so far.
    int generatorRuns() const { return m_generatorRuns; }

private:
    std::map<int, RecordedSheet> m_sheets;
    int m_generatorRuns = 0;
};

} // namespace desktop
