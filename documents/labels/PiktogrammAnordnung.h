#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <span>
#include <vector>

namespace documents {

// The red frame of a label pictogram: its diamond's corners lie 1 % inside each side of the
// picture's square, so the frame spans this share of the square.
inline constexpr double kRahmenAnteil = 0.98;
// The margin by which a frame's edge is set above a minimum edge, so that rounding to device
// pixels never takes it below.
inline constexpr double kRahmenZugabeMm = 0.2;

// How many pictograms each row holds: rows alternately of perRow and perRow2 (the first of
// perRow) until all are placed, the last taking the rest; the second-to-last row gives one
// to the last when it holds at least two more. No pictogram gives the rows [0, 0].
std::vector<int> piktogrammReihen(int anzahl, int perRow, int perRow2);

// One pictogram of an arrangement, relative to the arrangement's top-left corner.
struct PiktogrammPlatz {
    platform::DevRect rect;
    int bildId = -1;
};

// The interlocking arrangement of GHS pictograms (diamonds standing on a corner): each row
// half a pictogram below the previous one, every odd row shifted right by half a pictogram,
// so the diamonds fit into each other's gaps.
struct PiktogrammAnordnung {
    int breite = 0;
    int hoehe = 0;
    std::vector<int> reihen;
    std::vector<PiktogrammPlatz> plaetze;
    // Not even one pictogram fits the width; they stand one per row.
    bool zuWenigBreite = false;
};

// Arranges the pictures within the given width; gx and gy are one pictogram's width and
// height in pixels, the gap between two is a tenth of them.
PiktogrammAnordnung piktogrammeAnordnen(std::span<const int> bildIds, int gx, int gy, int breite);

} // namespace documents
