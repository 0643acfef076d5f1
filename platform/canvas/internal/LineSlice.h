#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <optional>
#include <vector>

namespace platform {

// One run of a line cut from its paragraph's shaping: the glyphs [firstGlyph, endGlyph) of a
// run of the paragraph, the bytes [textStart, textEnd) of the shaped paragraph text they show,
// and where the run starts on the line, in pango units.
struct LineRun {
    PangoGlyphItem* run = nullptr;
    int firstGlyph = 0;
    int endGlyph = 0;
    int textStart = 0;
    int textEnd = 0;
    int x = 0;
};

// A line cut from a paragraph shaped as one line: its runs and its baseline below its top, in
// pango units. Borrows the paragraph's layout.
struct LineSlice {
    std::vector<LineRun> runs;
    int baseline = 0;
};

// The line of bytes [begin, end) of the text of `paragraph` (a layout of one line), when its
// glyphs are those the line's own layout would have: the same runs in the same fonts, split where
// that layout splits them, with the same glyphs and advances and the same baseline. Nothing where
// they could differ: an edge inside a cluster or beside a combining mark, spaces at an edge that
// pango could give another font, right-to-left or vertical text, a script whose shaping looks past
// a cluster (joining, reordering), a font with contextual alternates, missing glyphs, lines of
// control characters.
std::optional<LineSlice> sliceLine(PangoLayout* paragraph, int begin, int end);

// Draws the slice as pango_cairo_show_layout draws the line's own layout with its top left at
// the current point: the same glyph positions, runs, fonts and cluster text, so that every
// surface writes the same output.
void showLineSlice(cairo_t* cr, PangoLayout* paragraph, const LineSlice& slice);

} // namespace platform
