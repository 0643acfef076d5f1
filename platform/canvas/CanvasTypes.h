#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A colour as the Windows program stored it: 0x00BBGGRR (blue in the high byte, red in
// the low one). The high byte is ignored; the canvas converts to RGB where it draws.
using Colorref = std::uint32_t;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb rgbFromColorref(Colorref color)
{
    return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
            static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

constexpr Colorref colorrefFromRgb(Rgb color)
{
    return Colorref{color.red} | (Colorref{color.green} << 8) | (Colorref{color.blue} << 16);
}

// Device pixels: the origin is the top-left corner of the printable area.
struct DevPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const DevPoint&, const DevPoint&) = default;
};

struct DevSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const DevSize&, const DevSize&) = default;
};

// Left and top inside, right and bottom the far edges (width = right - left).
struct DevRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const DevRect&, const DevRect&) = default;
};

// The pen styles of the Windows program. Clear draws nothing.
enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// Width in device pixels; 0 draws the thinnest visible line (one pixel), as it did before.
struct Pen {
    PenStyle style = PenStyle::Solid;
    Colorref color = 0;
    int width = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// Clear fills nothing.
enum class BrushStyle : std::uint8_t { Solid, Clear };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Colorref color = 0xFFFFFF;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// A font as the program asks for it: a Windows face name (mapped to an installed family),
// a Windows character set (0 ANSI, 128 Shift-JIS, 134 GB2312, 222 Thai, ...), the em
// height in device pixels (the positive form of the Windows font height) and the weight
// (400 normal, 700 bold).
struct FontDesc {
    std::string face = "Times New Roman";
    int charset = 0;
    int height = 12;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontDesc&, const FontDesc&) = default;
};

// Which point of the text the x of drawText names; y is always the top of the text line.
enum class TextAlign : std::uint8_t { Left, Center, Right };

// How a picture meets what is already on the page: Copy paints it over; And keeps the darker
// of both per channel (white parts of the picture leave the background unchanged).
enum class RasterOp : std::uint8_t { Copy, And };

// What the layout engine needs to know about the device: the physical sheet, the resolution
// and, on a printer, where the printable area starts and how large it is.
// Device resolutions are given per inch, page geometry in millimetres.
inline constexpr double kMmPerInch = 25.4;

struct DeviceCaps {
    DevSize physicalSize;
    double dpiX = 96.0;
    double dpiY = 96.0;
    DevPoint printableOffset;
    DevSize printableSize;
    bool isPrinter = false;
};

} // namespace platform
