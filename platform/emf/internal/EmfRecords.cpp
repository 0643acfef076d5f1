#include "platform/emf/internal/EmfRecords.h"

#include "platform/emf/internal/EmfPlayer.h"

#include <algorithm>
#include <iterator>

namespace platform::emf {
namespace {

// The records a page background needs. State records that change nothing this player draws
// (fill mode, raster operation, palettes, colour management, comments) are played as no-ops.
constexpr EmfRecordType kRecordTypes[] = {
    {2, "POLYBEZIER", &EmfPlayer::polyBezier},
    {3, "POLYGON", &EmfPlayer::polygon},
    {4, "POLYLINE", &EmfPlayer::polyline},
    {5, "POLYBEZIERTO", &EmfPlayer::polyBezierTo},
    {6, "POLYLINETO", &EmfPlayer::polylineTo},
    {7, "POLYPOLYLINE", &EmfPlayer::polyPolyline},
    {8, "POLYPOLYGON", &EmfPlayer::polyPolygon},
    {9, "SETWINDOWEXTEX", &EmfPlayer::setWindowExt},
    {10, "SETWINDOWORGEX", &EmfPlayer::setWindowOrg},
    {11, "SETVIEWPORTEXTEX", &EmfPlayer::setViewportExt},
    {12, "SETVIEWPORTORGEX", &EmfPlayer::setViewportOrg},
    {13, "SETBRUSHORGEX", &EmfPlayer::ignore},
    {14, "EOF", &EmfPlayer::eof},
    {16, "SETMAPPERFLAGS", &EmfPlayer::ignore},
    {17, "SETMAPMODE", &EmfPlayer::setMapMode},
    {18, "SETBKMODE", &EmfPlayer::setBackMode},
    {19, "SETPOLYFILLMODE", &EmfPlayer::ignore},
    {20, "SETROP2", &EmfPlayer::ignore},
    {21, "SETSTRETCHBLTMODE", &EmfPlayer::ignore},
    {22, "SETTEXTALIGN", &EmfPlayer::setTextAlign},
    {23, "SETCOLORADJUSTMENT", &EmfPlayer::ignore},
    {24, "SETTEXTCOLOR", &EmfPlayer::setTextColor},
    {25, "SETBKCOLOR", &EmfPlayer::setBackColor},
    {27, "MOVETOEX", &EmfPlayer::moveTo},
    {30, "INTERSECTCLIPRECT", &EmfPlayer::intersectClipRect},
    {31, "SCALEVIEWPORTEXTEX", &EmfPlayer::scaleViewportExt},
    {32, "SCALEWINDOWEXTEX", &EmfPlayer::scaleWindowExt},
    {33, "SAVEDC", &EmfPlayer::saveDc},
    {34, "RESTOREDC", &EmfPlayer::restoreDc},
    {35, "SETWORLDTRANSFORM", &EmfPlayer::setWorldTransform},
    {36, "MODIFYWORLDTRANSFORM", &EmfPlayer::modifyWorldTransform},
    {37, "SELECTOBJECT", &EmfPlayer::selectObject},
    {38, "CREATEPEN", &EmfPlayer::createPen},
    {39, "CREATEBRUSHINDIRECT", &EmfPlayer::createBrush},
    {40, "DELETEOBJECT", &EmfPlayer::deleteObject},
    {42, "ELLIPSE", &EmfPlayer::ellipse},
    {43, "RECTANGLE", &EmfPlayer::rectangle},
    {44, "ROUNDRECT", &EmfPlayer::roundRect},
    {48, "SELECTPALETTE", &EmfPlayer::ignore},
    {49, "CREATEPALETTE", &EmfPlayer::ignore},
    {52, "REALIZEPALETTE", &EmfPlayer::ignore},
    {54, "LINETO", &EmfPlayer::lineTo},
    {57, "SETARCDIRECTION", &EmfPlayer::ignore},
    {58, "SETMITERLIMIT", &EmfPlayer::ignore},
    {59, "BEGINPATH", &EmfPlayer::beginPath},
    {60, "ENDPATH", &EmfPlayer::endPath},
    {61, "CLOSEFIGURE", &EmfPlayer::closeFigure},
    {62, "FILLPATH", &EmfPlayer::fillPath},
    {63, "STROKEANDFILLPATH", &EmfPlayer::strokeAndFillPath},
    {64, "STROKEPATH", &EmfPlayer::strokePath},
    {68, "ABORTPATH", &EmfPlayer::abortPath},
    {70, "GDICOMMENT", &EmfPlayer::ignore},
    {75, "EXTSELECTCLIPRGN", &EmfPlayer::ignore},
    {76, "BITBLT", &EmfPlayer::bitBlt},
    {77, "STRETCHBLT", &EmfPlayer::stretchBlt},
    {81, "STRETCHDIBITS", &EmfPlayer::stretchDiBits},
    {82, "EXTCREATEFONTINDIRECTW", &EmfPlayer::createFont},
    {83, "EXTTEXTOUTA", &EmfPlayer::textOutA},
    {84, "EXTTEXTOUTW", &EmfPlayer::textOutW},
    {85, "POLYBEZIER16", &EmfPlayer::polyBezier16},
    {86, "POLYGON16", &EmfPlayer::polygon16},
    {87, "POLYLINE16", &EmfPlayer::polyline16},
    {88, "POLYBEZIERTO16", &EmfPlayer::polyBezierTo16},
    {89, "POLYLINETO16", &EmfPlayer::polylineTo16},
    {90, "POLYPOLYLINE16", &EmfPlayer::polyPolyline16},
    {91, "POLYPOLYGON16", &EmfPlayer::polyPolygon16},
    {94, "CREATEDIBPATTERNBRUSHPT", &EmfPlayer::createPatternBrush},
    {95, "EXTCREATEPEN", &EmfPlayer::extCreatePen},
    {98, "SETICMMODE", &EmfPlayer::ignore},
    {115, "SETLAYOUT", &EmfPlayer::ignore},
    {120, "SETTEXTJUSTIFICATION", &EmfPlayer::ignore},
};

static_assert(std::is_sorted(std::begin(kRecordTypes), std::end(kRecordTypes),
                             [](const EmfRecordType& a, const EmfRecordType& b) {
                                 return a.type < b.type;
                             }),
              "the record table is looked up by binary search");

} // namespace

const EmfRecordType* emfRecordType(std::uint32_t type)
{
    const auto* it = std::lower_bound(
        std::begin(kRecordTypes), std::end(kRecordTypes), type,
        [](const EmfRecordType& entry, std::uint32_t wanted) { return entry.type < wanted; });
    if (it == std::end(kRecordTypes) || it->type != type)
        return nullptr;
    return it;
}

} // namespace platform::emf
