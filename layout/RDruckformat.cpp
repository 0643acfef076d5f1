#include "layout/RDruckformat.h"

namespace layout {

namespace {

constexpr RDruckformat kFormate[] = {
    {"A4 = Avery 3478, EC9186, Herma 4631", 210, 297, 0, 0, 0, 0, 1, 1, false, true},
    {"A4 2x1 = A5 = Avery 3655, EC9156, Herma 4628", 210, 297, 0, 0, 0, 0, 2, 1, true, false},
    {"A4 2x2 = A6 = Avery 3483, EC9157, Herma 4627", 210, 297, 0, 0, 0, 0, 2, 2, false, false},
    {"A4 2x2 = Avery L7994", 210, 297, 2, 10, 2, 10, 2, 2, false, false},
    {"A4 1x4  = Avery 4761", 210, 297, 9, 27, 9, 27, 1, 4, true, false},
    {"A4 3x2", 210, 297, 0, 0, 0, 0, 3, 2, true, false},
    {"A4 4x2 = A7 = Avery 3427, EC9158", 210, 297, 0, 0, 0, 0, 4, 2, true, false},
    {"A4 3x3", 210, 297, 0, 0, 0, 0, 3, 3, false, false},
    {"A4 5x2 = Avery 3425, EC9160", 210, 297, 0, 6, 0, 6, 5, 2, true, false},
    {"A4 4x3 = Avery 3661, EC9162", 210, 297, 0, 13, 0, 13, 4, 3, true, false},
    {"A4 7x2 = Avery 3653, EC9163", 210, 297, 0, 4, 0, 4, 7, 2, true, false},
    {"A4 5x3 = Avery 3669, EC9164", 210, 297, 0, 21, 0, 21, 5, 3, true, false},
    {"A4 4x4 = A8 = Herma 4626", 210, 297, 0, 0, 0, 0, 4, 4, false, false},
    {"A4 7x3 = Avery 3652, EC9169", 210, 297, 0, 0, 0, 0, 7, 3, true, false},
    {"A4 8x3 = Avery 3474, EC9170", 210, 297, 0, 0, 0, 0, 8, 3, true, false},
    {"A4 11x3 = Avery 3421, EC9176", 210, 297, 0, 9, 0, 9, 11, 3, true, false},
};

} // namespace

std::span<const RDruckformat> PrintFormatTable()
{
    return kFormate;
}

bool isPlainSheet(const RDruckformat& f)
{
    return f.spalten * f.zeilen == 1 && f.randLinksMm == 0 && f.randObenMm == 0 &&
           f.randRechtsMm == 0 && f.randUntenMm == 0;
}

std::string druckformatText(const RDruckformat& f)
{
    const int innenBreite = f.breiteMm - f.randLinksMm - f.randRechtsMm;
    const int innenHoehe = f.hoeheMm - f.randObenMm - f.randUntenMm;
    // A flagged format lists the cells of the turned sheet.
    const int w = innenBreite / (f.quer ? f.zeilen : f.spalten);
    const int h = innenHoehe / (f.quer ? f.spalten : f.zeilen);
    return std::to_string(f.spalten * f.zeilen) + " (" + std::to_string(w) + "x" +
           std::to_string(h) + " mm)";
}

} // namespace layout
