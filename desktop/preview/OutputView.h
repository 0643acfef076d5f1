#pragma once

#include <string>
#include <vector>

namespace desktop {

// How the preview scales and lists a document: zoom steps in screen pixels per millimetre
// at 96 pixels per inch, and the entries of the sheet list.

inline constexpr int kMinPixelsPerMm = 1;
inline constexpr int kMaxPixelsPerMm = 15;

// The starting zoom step for a screen of that width in pixels: 6 above 1100, 5 above 900,
// 4 above 700, else 3.
int PixelsPerMmForScreen(int screenWidth);
// The engine's zoom in per cent for a step: Round(step × 100 / 3.77).
int ZoomPercentFor(int pixelProMm);

// One entry per sheet: " a-b " for a sheet of several pages, " a " for one page. With n pages
// per sheet and M pages a last, partial sheet ends at M.
std::vector<std::string> PageListEntries(int printPagesPerSheet, int maxPage);

} // namespace desktop
