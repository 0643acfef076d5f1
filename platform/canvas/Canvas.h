#pragma once

#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/TextExtent.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

class Picture;

// Drawing in device pixels. Every implementation measures text through the same font cache
// with the same fixed font options, so the layout pass and the print pass of one output agree
// to the pixel whatever surface each pass draws on.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual DeviceCaps deviceCaps() const = 0;

    // The font for the following measureText and drawText calls.
    virtual void setFont(const FontDesc& font) = 0;
    // One line of text in the current font; line feeds and other control characters count
    // as characters of no width (the caller splits lines itself).
    virtual TextExtent measureText(std::string_view utf8) = 0;
    // Says that the text last measured in the current font will be drawn as it stands: a
    // canvas that shaped it for measuring may keep the shaping for drawing it.
    virtual void keepForDrawing(std::string_view /*utf8*/) {}
    // Says that the text last measured in the current font will be drawn line by line with
    // drawLineOf: a canvas that shaped it for measuring may keep the shaping to draw its lines.
    virtual void keepLinesForDrawing(std::string_view /*utf8*/) {}
    virtual void setTextColor(Colorref color) = 0;
    // Without a colour text is drawn over what is there; with one its line box is filled first.
    virtual void setTextBackground(std::optional<Colorref> color) = 0;
    // Draws one line with its top at y and its left edge, centre or right edge at x.
    virtual void drawText(int x, int y, std::string_view utf8, TextAlign align) = 0;
    // Draws the bytes [begin, end) of `paragraph` as one line with its top at y and its left
    // edge at x, exactly as drawText draws that part; a canvas that kept the paragraph's
    // shaping (keepLinesForDrawing) may draw the line from it.
    virtual void drawLineOf(int x, int y, std::string_view paragraph, std::size_t begin,
                            std::size_t end)
    {
        drawText(x, y, paragraph.substr(begin, end - begin), TextAlign::Left);
    }

    virtual void drawLine(DevPoint from, DevPoint to, const Pen& pen) = 0;
    virtual void drawRect(const DevRect& r, const Pen& pen, const Brush& brush) = 0;
    virtual void drawEllipse(const DevRect& r, const Pen& pen, const Brush& brush) = 0;
    virtual void drawPolygon(std::span<const DevPoint> points, const Pen& pen,
                             const Brush& brush) = 0;
    // Stretches the picture over the whole rectangle.
    virtual void drawPicture(const Picture& picture, const DevRect& r, RasterOp op) = 0;

    // Narrows the drawing area to r until the matching restore().
    virtual void clipRect(const DevRect& r) = 0;
    // Saves font, colours and clip; restore() brings back the last saved state.
    virtual void save() = 0;
    virtual void restore() = 0;
};

// Restores on every way out of a scope, early returns included.
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(Canvas& canvas) : m_canvas(canvas) { m_canvas.save(); }
    ~CanvasStateGuard() { m_canvas.restore(); }
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    Canvas& m_canvas;
};

} // namespace platform
