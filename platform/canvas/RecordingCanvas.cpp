#include "platform/canvas/RecordingCanvas.h"

#include "platform/canvas/PictureRecorder.h"
#include "platform/canvas/internal/FontCache.h"

#include <type_traits>
#include <utility>

namespace platform {

void CanvasRecording::replay(Canvas& target) const
{
    for (const Call& call : m_calls) {
        std::visit(
            [&target](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, FontDesc>)
                    target.setFont(c);
                else if constexpr (std::is_same_v<T, TextColor>)
                    target.setTextColor(c.color);
                else if constexpr (std::is_same_v<T, TextBackground>)
                    target.setTextBackground(c.color);
                else if constexpr (std::is_same_v<T, Text>)
                    target.drawText(c.x, c.y, c.utf8, c.align);
                else if constexpr (std::is_same_v<T, Line>)
                    target.drawLine(c.from, c.to, c.pen);
                else if constexpr (std::is_same_v<T, Shape>) {
                    if (c.kind == Shape::Kind::Rect)
                        target.drawRect(c.r, c.pen, c.brush);
                    else
                        target.drawEllipse(c.r, c.pen, c.brush);
                }
                else if constexpr (std::is_same_v<T, Polygon>)
                    target.drawPolygon(c.points, c.pen, c.brush);
                else if constexpr (std::is_same_v<T, PictureCall>)
                    target.drawPicture(*c.picture, c.r, c.op);
                else if constexpr (std::is_same_v<T, Clip>)
                    target.clipRect(c.r);
                else if constexpr (std::is_same_v<T, Save>)
                    target.save();
                else
                    target.restore();
            },
            call);
    }
}

void RecordingCanvas::setFont(const FontDesc& font)
{
    m_font = font;
    m_recording.m_calls.emplace_back(font);
}

TextExtent RecordingCanvas::measureText(std::string_view utf8)
{
    return FontCache::forThisThread().measure(m_font, utf8);
}

void RecordingCanvas::setTextColor(Colorref color)
{
    m_recording.m_calls.emplace_back(CanvasRecording::TextColor{color});
}

void RecordingCanvas::setTextBackground(std::optional<Colorref> color)
{
    m_recording.m_calls.emplace_back(CanvasRecording::TextBackground{color});
}

void RecordingCanvas::drawText(int x, int y, std::string_view utf8, TextAlign align)
{
    m_recording.m_calls.emplace_back(CanvasRecording::Text{x, y, std::string(utf8), align});
}

void RecordingCanvas::drawLine(DevPoint from, DevPoint to, const Pen& pen)
{
    m_recording.m_calls.emplace_back(CanvasRecording::Line{from, to, pen});
}

void RecordingCanvas::drawRect(const DevRect& r, const Pen& pen, const Brush& brush)
{
    m_recording.m_calls.emplace_back(
        CanvasRecording::Shape{CanvasRecording::Shape::Kind::Rect, r, pen, brush});
}

void RecordingCanvas::drawEllipse(const DevRect& r, const Pen& pen, const Brush& brush)
{
    m_recording.m_calls.emplace_back(
        CanvasRecording::Shape{CanvasRecording::Shape::Kind::Ellipse, r, pen, brush});
}

void RecordingCanvas::drawPolygon(std::span<const DevPoint> points, const Pen& pen,
                                  const Brush& brush)
{
    m_recording.m_calls.emplace_back(
        CanvasRecording::Polygon{{points.begin(), points.end()}, pen, brush});
}

void RecordingCanvas::drawPicture(const Picture& picture, const DevRect& r, RasterOp op)
{
    m_recording.m_calls.emplace_back(CanvasRecording::PictureCall{
        std::make_shared<const Picture>(PictureRecorder::sharedCopy(picture)), r, op});
}

void RecordingCanvas::clipRect(const DevRect& r)
{
    m_recording.m_calls.emplace_back(CanvasRecording::Clip{r});
}

void RecordingCanvas::save()
{
    m_savedFonts.push_back(m_font);
    m_recording.m_calls.emplace_back(CanvasRecording::Save{});
}

void RecordingCanvas::restore()
{
    if (!m_savedFonts.empty()) {
        m_font = m_savedFonts.back();
        m_savedFonts.pop_back();
    }
    m_recording.m_calls.emplace_back(CanvasRecording::Restore{});
}

CanvasRecording RecordingCanvas::take()
{
    return std::exchange(m_recording, CanvasRecording{});
}

} // namespace platform
