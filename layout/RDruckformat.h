#pragma once

#include <span>
#include <string>
#include <string_view>

namespace layout {

// One sheet format: an A4 sheet cut into a grid of logical pages. Gutters are the
// unprintable margins of the label stock in mm, given for the portrait sheet; the grid is
// the one a portrait document gets.
struct RDruckformat {
    std::string_view name;
    int breiteMm;
    int hoeheMm;
    int randLinksMm;
    int randObenMm;
    int randRechtsMm;
    int randUntenMm;
    int spalten;
    int zeilen;
    bool quer;     // the label list describes the cells of the turned sheet
    bool standard; // selected by InitPagesPerSheet
};

// Whether the format is a plain sheet: one page, no label stock margins. A document printed
// so is laid out on the printer's paper, whatever its size; a label sheet keeps the format's
// size, since its cells are fixed in millimetres on the stock.
bool isPlainSheet(const RDruckformat& format);

// The 16 sheet formats, by format index.
std::span<const RDruckformat> PrintFormatTable();

// The list text of a format: "4 (105x148 mm)".
std::string druckformatText(const RDruckformat& format);

} // namespace layout
