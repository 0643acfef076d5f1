#pragma once

#include "core/Globals.h"
#include "platform/canvas/CanvasTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace layout {

class IOutput;

enum class TPrinterOrientation : std::uint8_t { poPortrait, poLandscape };

// lyNotTested: the layout is due; lyTesting: a layout pass runs (or the print pass measures a
// footer) and nothing is drawn; lyTested: the layout is valid and drawing operations draw.
enum class TLayout : std::uint8_t { lyNotTested, lyTesting, lyTested };

// The engine's events; the sender is the engine, seen through the face its printers use.
using TNotifyEvent = std::function<void(IOutput& sender)>;
// On entry Paragraph is the paragraph to print; on return the next one, or -1 at the end.
using TParagraphEvent = std::function<void(IOutput& sender, core::TParagraph& Paragraph)>;
using THyperlinkEvent = std::function<void(IOutput& sender, const platform::DevRect& ARect,
                                           const std::string& AAction, const std::string& AHint)>;

// Points in whole millimetres or pixels.
struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Left, top, right and bottom; in millimetres or pixels by the field's name.
struct Margins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
};

// A pen or brush a caller adds to the engine's lists.
struct TPenInfo {
    platform::PenStyle Style = platform::PenStyle::Solid;
    platform::Colorref Color = 0;
    int Width = 0;
};

struct TBrushInfo {
    platform::BrushStyle Style = platform::BrushStyle::Solid;
    platform::Colorref Color = 0xFFFFFF;
};

// A document has at most this many pages.
inline constexpr int kMaxSeiten = 4000;

} // namespace layout
