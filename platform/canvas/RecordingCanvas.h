#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/picture/Picture.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The canvas calls of one drawing, kept to be replayed onto any canvas as often as needed: a
// page drawn once and shown again at every zoom, repaint or bitmap save. Unlike a picture the
// calls reach the target canvas as calls, so each target applies its own rules (an image
// draws a line at least one of its pixels wide whatever the scale). Pictures drawn are kept
// alive by the recording. Moves; replaying does not change it.
class CanvasRecording {
public:
    void replay(Canvas& target) const;
    bool empty() const { return m_calls.empty(); }

private:
    friend class RecordingCanvas;
    struct Text {
        int x;
        int y;
        std::string utf8;
        TextAlign align;
    };
    struct Line {
        DevPoint from;
        DevPoint to;
        Pen pen;
    };
    struct Shape {
        enum class Kind : std::uint8_t { Rect, Ellipse } kind;
        DevRect r;
        Pen pen;
        Brush brush;
    };
    struct Polygon {
        std::vector<DevPoint> points;
        Pen pen;
        Brush brush;
    };
    struct PictureCall {
        std::shared_ptr<const Picture> picture;
        DevRect r;
        RasterOp op;
    };
    struct TextColor {
        Colorref color;
    };
    struct TextBackground {
        std::optional<Colorref> color;
    };
    struct Clip {
        DevRect r;
    };
    struct Save {};
    struct Restore {};
    using Call = std::variant<FontDesc, TextColor, TextBackground, Text, Line, Shape, Polygon,
                              PictureCall, Clip, Save, Restore>;
    std::vector<Call> m_calls;
};

// A canvas that draws nothing and records every call into a CanvasRecording. It measures text
// as every canvas does, so a document laid out on another canvas prints onto it unchanged.
class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(const DeviceCaps& caps) : m_caps(caps) {}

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

    // Hands over what was recorded so far and starts an empty recording.
    CanvasRecording take();

private:
    DeviceCaps m_caps;
    FontDesc m_font;
    std::vector<FontDesc> m_savedFonts;
    CanvasRecording m_recording;
};

} // namespace platform
