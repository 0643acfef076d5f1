#pragma once

#include "core/Result.h"
#include "platform/canvas/RecordingCanvas.h"

namespace layout {

class TOutput;

// Draws sheet `sheet` (from 1) of the document laid out on `engine` into a recording, at
// `dpi` on a page of the engine's sheet size, for replaying it onto any canvas later: the
// preview's repaint and zoom, a bitmap, a printer's page. The engine holds no canvas
// afterwards; its events (links, content entries) fire as in any print pass. An error names
// the sheet.
core::Result<platform::CanvasRecording> recordSheet(TOutput& engine, int sheet, double dpi);

} // namespace layout
