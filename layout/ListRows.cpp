#include "layout/ListRows.h"

#include "layout/TOutput.h"
#include "layout/TOutputInstructionsListe.h"
#include "platform/canvas/Canvas.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {

// The resolution of the made-up page: any will do, as no line depends on it.
constexpr double kRowDpi = 150.0;

// Draws nothing and measures a text as half its font's height per character, a line its
// font's height: enough to break lines and pages somewhere, with no font looked up or shaped.
class CountingCanvas final : public platform::Canvas {
public:
    explicit CountingCanvas(const platform::DeviceCaps& caps) : m_caps(caps) {}

    platform::DeviceCaps deviceCaps() const override { return m_caps; }
    void setFont(const platform::FontDesc& font) override { m_height = std::abs(font.height); }
    platform::TextExtent measureText(std::string_view utf8) override
    {
        platform::TextExtent extent;
        extent.height = m_height;
        const int advance = std::max(1, m_height / 2);
        for (std::size_t pos = 0; pos < utf8.size();) {
            platform::nextCodePointOrReplacement(utf8, pos);
            extent.width += advance;
            extent.advances.push_back(extent.width);
            extent.byteEnds.push_back(pos);
        }
        return extent;
    }
    void setTextColor(platform::Colorref) override {}
    void setTextBackground(std::optional<platform::Colorref>) override {}
    void drawText(int, int, std::string_view, platform::TextAlign) override {}
    void drawLine(platform::DevPoint, platform::DevPoint, const platform::Pen&) override {}
    void drawRect(const platform::DevRect&, const platform::Pen&, const platform::Brush&) override
    {
    }
    void drawEllipse(const platform::DevRect&, const platform::Pen&,
                     const platform::Brush&) override
    {
    }
    void drawPolygon(std::span<const platform::DevPoint>, const platform::Pen&,
                     const platform::Brush&) override
    {
    }
    void drawPicture(const platform::Picture&, const platform::DevRect&,
                     platform::RasterOp) override
    {
    }
    void clipRect(const platform::DevRect&) override {}
    void save() override {}
    void restore() override {}

private:
    platform::DeviceCaps m_caps;
    int m_height = 0;
};

} // namespace

core::Status collectListRows(TOutputInstructionsListe& liste)
{
    OutputEngine* attached = engineOf(liste.Ausgabe());
    if (attached == nullptr)
        return core::Error{liste.Titel() + ": the list is attached to no layout engine"};
    OutputEngine& engine = *attached;
    platform::DeviceCaps caps;
    caps.dpiX = caps.dpiY = kRowDpi;
    CountingCanvas canvas(caps);
    engine.SetCanvas(&canvas);
    const core::Status laidOut = engine.DoCalcLayoutNow();
    engine.SetCanvas(nullptr);
    engine.CalcLayout();
    return laidOut;
}

} // namespace layout
