#include "layout/SheetRecording.h"

#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"

#include <cmath>
#include <string>
#include <utility>

namespace layout {

namespace {

int pixel(int mm, double dpi)
{
    return static_cast<int>(std::lround(mm * dpi / platform::kMmPerInch));
}

// The engine's link and outline handlers, replaced by the recording's for one print pass.
class SheetEventCapture {
public:
    SheetEventCapture(TOutput& engine, RecordedSheet& sheet)
        : m_engine(engine),
          m_clear(std::move(engine.OnClearHyperlinks)),
          m_add(std::move(engine.OnAddHyperlink)),
          m_content(std::move(engine.OnSetContentEntry))
    {
        engine.OnClearHyperlinks = [&sheet](IOutput&) { sheet.links.clear(); };
        engine.OnAddHyperlink = [&sheet](IOutput&, const platform::DevRect& r,
                                         const std::string& action, const std::string& hint) {
            sheet.links.push_back({r, action, hint});
        };
        engine.OnSetContentEntry = [&sheet](IOutput& sender) {
            sheet.outline.push_back(
                {sender.ContentText(), sender.ContentLevel(), sender.Vertical()});
        };
    }
    ~SheetEventCapture()
    {
        m_engine.OnClearHyperlinks = std::move(m_clear);
        m_engine.OnAddHyperlink = std::move(m_add);
        m_engine.OnSetContentEntry = std::move(m_content);
    }
    SheetEventCapture(const SheetEventCapture&) = delete;
    SheetEventCapture& operator=(const SheetEventCapture&) = delete;

private:
    TOutput& m_engine;
    TNotifyEvent m_clear;
    THyperlinkEvent m_add;
    TNotifyEvent m_content;
};

} // namespace

core::Result<RecordedSheet> recordSheet(TOutput& engine, int sheet, double dpi)
{
    const Point mm = engine.SheetSizeMm();
    platform::DeviceCaps caps;
    caps.dpiX = caps.dpiY = dpi;
    caps.physicalSize = {pixel(mm.X, dpi), pixel(mm.Y, dpi)};
    caps.printableSize = caps.physicalSize;
    platform::RecordingCanvas canvas(caps);
    RecordedSheet recorded;
    core::Status status;
    {
        const SheetEventCapture capture(engine, recorded);
        engine.SetCanvas(&canvas);
        status = engine.SetActiveSheet(sheet);
        engine.SetCanvas(nullptr);
    }
    if (!status)
        return core::Error{"sheet " + std::to_string(sheet) + ": " + status.error()};
    recorded.drawing = canvas.take();
    return recorded;
}

std::optional<std::vector<const RecordedSheet*>> recordingsFor(const RecordedSheets& recorded,
                                                               const TOutput& engine,
                                                               const TOutputInstructions& inst,
                                                               const SheetRange& range)
{
    if (recorded.layout == nullptr || !engine.SameDeviceGeometry(*recorded.layout) ||
        range.erstesBlatt < 1)
        return std::nullopt;
    if (inst.DruecktZoom() && engine.ZoomProzent() != recorded.layout->ZoomProzent())
        return std::nullopt;
    std::vector<const RecordedSheet*> sheets;
    for (int sheet = range.erstesBlatt; sheet <= range.letztesBlatt; ++sheet) {
        const auto index = static_cast<std::size_t>(sheet - 1);
        if (index >= recorded.sheets.size() || recorded.sheets[index] == nullptr)
            return std::nullopt;
        sheets.push_back(recorded.sheets[index]);
    }
    return sheets;
}

} // namespace layout
