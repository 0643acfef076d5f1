#include "platform/canvas/TraceCanvas.h"

#include "platform/canvas/internal/FontCache.h"
#include "platform/picture/Picture.h"

#include <cstdio>

namespace platform {

namespace {

std::string_view nameOf(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid:
        return "solid";
    case PenStyle::Dash:
        return "dash";
    case PenStyle::Dot:
        return "dot";
    case PenStyle::DashDot:
        return "dashdot";
    case PenStyle::DashDotDot:
        return "dashdotdot";
    case PenStyle::Clear:
        return "clear";
    }
    return "?";
}

std::string_view nameOf(TextAlign align)
{
    switch (align) {
    case TextAlign::Left:
        return "left";
    case TextAlign::Center:
        return "center";
    case TextAlign::Right:
        return "right";
    }
    return "?";
}

std::string_view nameOf(RasterOp op)
{
    switch (op) {
    case RasterOp::Copy:
        return "copy";
    case RasterOp::And:
        return "and";
    }
    return "?";
}

// Colours are written as #RRGGBB, the form a reader knows from everywhere else.
std::string colorText(Colorref color)
{
    const Rgb rgb = rgbFromColorref(color);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return buffer;
}

// Quotes a text so that a trace line stays one line and can be read back unambiguously.
std::string quotedText(std::string_view text)
{
    std::string result = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        default:
            result += c;
        }
    }
    return result + '"';
}

std::string pointText(DevPoint p)
{
    return std::to_string(p.x) + ',' + std::to_string(p.y);
}

std::string rectText(const DevRect& r)
{
    return pointText({r.left, r.top}) + '-' + pointText({r.right, r.bottom});
}

std::string penText(const Pen& pen)
{
    if (pen.style == PenStyle::Clear)
        return "pen clear";
    return "pen " + std::string(nameOf(pen.style)) + ' ' + std::to_string(pen.width) + ' ' +
           colorText(pen.color);
}

std::string brushText(const Brush& brush)
{
    switch (brush.style) {
    case BrushStyle::Solid:
        return "brush solid " + colorText(brush.color);
    case BrushStyle::Clear:
        return "brush clear";
    }
    return "brush ?";
}

} // namespace

TraceCanvas::TraceCanvas(const DeviceCaps& caps) : m_caps(caps) {}

void TraceCanvas::setFont(const FontDesc& font)
{
    m_font = font;
    m_lines.push_back("font " + quotedText(font.face) + ' ' + std::to_string(font.charset) + ' ' +
                      std::to_string(font.height) + ' ' + std::to_string(font.weight) +
                      (font.italic ? " italic" : "") + (font.underline ? " underline" : ""));
}

TextExtent TraceCanvas::measureText(std::string_view utf8)
{
    return FontCache::forThisThread().measure(m_font, utf8);
}

void TraceCanvas::setTextColor(Colorref color)
{
    m_lines.push_back("textcolor " + colorText(color));
}

void TraceCanvas::setTextBackground(std::optional<Colorref> color)
{
    m_lines.push_back("textbackground " + (color ? colorText(*color) : std::string("clear")));
}

void TraceCanvas::drawText(int x, int y, std::string_view utf8, TextAlign align)
{
    std::string line = "text " + pointText({x, y}) + ' ';
    if (align != TextAlign::Left)
        line += std::string(nameOf(align)) + ' ';
    m_lines.push_back(line + quotedText(utf8));
}

void TraceCanvas::drawLine(DevPoint from, DevPoint to, const Pen& pen)
{
    m_lines.push_back("line " + pointText(from) + '-' + pointText(to) + ' ' + penText(pen));
}

void TraceCanvas::drawRect(const DevRect& r, const Pen& pen, const Brush& brush)
{
    m_lines.push_back("rect " + rectText(r) + ' ' + penText(pen) + ' ' + brushText(brush));
}

void TraceCanvas::drawEllipse(const DevRect& r, const Pen& pen, const Brush& brush)
{
    m_lines.push_back("ellipse " + rectText(r) + ' ' + penText(pen) + ' ' + brushText(brush));
}

void TraceCanvas::drawPolygon(std::span<const DevPoint> points, const Pen& pen, const Brush& brush)
{
    std::string line = "polygon";
    for (const DevPoint& point : points)
        line += ' ' + pointText(point);
    m_lines.push_back(line + ' ' + penText(pen) + ' ' + brushText(brush));
}

void TraceCanvas::drawPicture(const Picture& picture, const DevRect& r, RasterOp op)
{
    m_lines.push_back("picture " + quotedText(picture.name()) + ' ' + rectText(r) + ' ' +
                      std::string(nameOf(op)));
}

void TraceCanvas::clipRect(const DevRect& r)
{
    m_lines.push_back("clip " + rectText(r));
}

void TraceCanvas::save()
{
    m_savedFonts.push_back(m_font);
    m_lines.emplace_back("save");
}

void TraceCanvas::restore()
{
    if (!m_savedFonts.empty()) {
        m_font = m_savedFonts.back();
        m_savedFonts.pop_back();
    }
    m_lines.emplace_back("restore");
}

std::string TraceCanvas::text() const
{
    std::string result;
    for (const std::string& line : m_lines)
        result += line + '\n';
    return result;
}

} // namespace platform
