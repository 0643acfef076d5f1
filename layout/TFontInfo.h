#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <string>

namespace layout {

// One entry of the engine's font table. Size is in points; the device height follows from
// the table's pixels per inch when the font is used.
struct TFontInfo {
    std::string Ident; // a caller's name for the font, the key of FindFont
    std::string FaceName;
    int Charset = 0;
    int Size = 10;
    int Bold = 400; // weight: 400 normal, 700 bold
    bool Italic = false;
    bool Underline = false;
    platform::Colorref Color = 0; // kept for callers; the font itself has no colour
};

} // namespace layout
