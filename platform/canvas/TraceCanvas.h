#pragma once

#include "platform/canvas/Canvas.h"

#include <string>
#include <vector>

namespace platform {

// A canvas that records each drawing call as one line of text (`text 120,2810 "Seite 1"`) for
// layout tests to compare. It measures text through the same font cache as the cairo canvas,
// so a layout traced here breaks its lines as it would on paper.
class TraceCanvas final : public Canvas {
public:
    explicit TraceCanvas(const DeviceCaps& caps);

    DeviceCaps deviceCaps() const override { return m_caps; }
    void setFont(const FontDesc& font) override;
    TextExtent measureText(std::string_view utf8) override;
    void setTextColor(Colorref color) override;
    void setTextBackground(std::optional<Colorref> color) override;
    void drawText(int x, int y, std::string_view utf8, TextAlign align) override;
    void drawLine(DevPoint from, DevPoint to, const Pen& pen) override;
    void drawRect(const DevRect& r, const Pen& pen, const Brush& brush) override;
    void drawEllipse(const DevRect& r, const Pen& pen, const Brush& brush) override;
    void drawPolygon(std::span<const DevPoint> points, const Pen& pen, const Brush& brush) override;
    void drawPicture(const Picture& picture, const DevRect& r, RasterOp op) override;
    void clipRect(const DevRect& r) override;
    void save() override;
    void restore() override;

    const std::vector<std::string>& lines() const { return m_lines; }
    // All lines, each ended by a line feed.
    std::string text() const;

private:
    DeviceCaps m_caps;
    FontDesc m_font;
    std::vector<FontDesc> m_savedFonts;
    std::vector<std::string> m_lines;
};

} // namespace platform
