#pragma once

#include "core/Globals.h"

#include <string>

namespace layout {

// Where a paragraph landed in the last layout pass; the print pass updates vert and height.
struct TParagraphEntry {
    core::TParagraph para = 0;
    int page = 0;
    int vert = 0;   // cursor when the paragraph began
    int height = 0; // pixels the paragraph advanced the cursor
    int space = 0;  // pending space left after it
    std::string linkAction;
    std::string linkHint;
};

// Page and cursor at which the layout pass began a paragraph.
struct RLayoutPos {
    int Page = 0;
    core::TParagraph Para = 0;
    int VPos = 0;
};

} // namespace layout
