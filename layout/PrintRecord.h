#pragma once

#include "core/Globals.h"
#include "platform/canvas/CanvasTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace layout {

// What part of a page a text belongs to: the page head or foot drawn by the generator's
// header and footer handlers, a chapter band or section heading drawn by the heading
// handlers, the letters of a drawn symbol (the hazard diamond), or the body.
enum class TextRole : std::uint8_t { body, header, footer, chapter, section, graphic };

// One text the print pass drew, with the box it takes on its page; or a picture, with its box
// and no text.
struct RecordedText {
    int page = 0; // page of the document, from 1
    TextRole role = TextRole::body;
    int font = -1; // index in the engine's font table
    platform::DevRect box;
    std::string text;
    int block = -1; // the word-wrapped text it is a line of (index into blocks); -1 alone
    // Texts one call of the chapter or section handler drew share a number; -1 for others.
    int heading = -1;
    bool picture = false;
};

// One word-wrapped text (a field, a paragraph, a table cell) as the generator handed it over,
// after the bracket expressions were expanded.
struct RecordedBlock {
    TextRole role = TextRole::body;
    std::string text;
    bool tableCell = false;
};

struct RecordedPage {
    int page = 0;
    int footerTop = 0; // the body must end above it
};

// An area at the left of a page's text that the text flowed beside (a label's pictograms):
// lines that start left of its right edge and overlap it vertically were moved right of it.
struct RecordedFloat {
    int page = 0;
    platform::DevRect area;
    std::size_t firstText = 0; // index in texts of the first text drawn after it was set
};

// A paragraph the print pass began elsewhere than the layout pass had put it.
struct PositionMismatch {
    core::TParagraph paragraph = 0;
    int layoutPage = 0;
    int layoutVertical = 0;
    int printPage = 0;
    int printVertical = 0;
};

// What the print passes of an engine drew, for tests that read a document back by its
// geometry. The engine fills it while one is set (TOutput::SetPrintRecord); texts and blocks
// are appended in drawing order.
struct PrintRecord {
    std::vector<RecordedPage> pages;
    std::vector<RecordedText> texts;
    std::vector<RecordedBlock> blocks;
    std::vector<RecordedFloat> floats;
    std::vector<PositionMismatch> mismatches;
};

} // namespace layout
