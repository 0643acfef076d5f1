#pragma once

#include <string>
#include <utility>
#include <vector>

namespace layout {

class IOutput;

// The lines of the box at the top right of a list or sheet head ("Date of print:" with the
// date, "Page:" with "1 of 3"): a label and its value each.
using HeaderBoxLines = std::vector<std::pair<std::string, std::string>>;

// Where the labels of the box start: at `tab`, or as far left of it as the widest label, a gap
// of 2 mm and its value (right-aligned at `rechts`) need, so that no language's label runs into
// its value. Whatever stands left of the box ends 2 mm before it.
int headerBoxLeft(IOutput& out, int tab, int rechts, const HeaderBoxLines& zeilen, int font);

// Prints a title at `links` in `font` that ends 2 mm before `boxLinks`: on one line as before
// when it fits, else word-wrapped. Answers the position below the title's last line when it
// wrapped, else the current position (a title on one line moves nothing).
int printHeaderTitle(IOutput& out, int links, int boxLinks, const std::string& titel, int font);

// Prints the box from the current position down: each label at `links`, its value right-aligned
// at `rechts`, one field height per line.
void printHeaderBox(IOutput& out, int links, int rechts, const HeaderBoxLines& zeilen, int font);

} // namespace layout
