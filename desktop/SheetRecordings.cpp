#include "desktop/SheetRecordings.h"

#include "layout/TOutput.h"

#include <cmath>
#include <utility>

namespace desktop {

namespace {

// The engine's link handlers, replaced by the recording's for the length of one print pass.
class LinkCapture {
public:
    LinkCapture(layout::TOutput& ausgabe, std::vector<RecordedLink>& links)
        : m_ausgabe(ausgabe), m_clear(std::move(ausgabe.OnClearHyperlinks)),
          m_add(std::move(ausgabe.OnAddHyperlink))
    {
        ausgabe.OnClearHyperlinks = [&links](layout::TGenericOutput&) { links.clear(); };
        ausgabe.OnAddHyperlink = [&links](layout::TGenericOutput&, const platform::DevRect& r,
                                          const std::string& action, const std::string& hint) {
            links.push_back({r, action, hint});
        };
    }
    ~LinkCapture()
    {
        m_ausgabe.OnClearHyperlinks = std::move(m_clear);
        m_ausgabe.OnAddHyperlink = std::move(m_add);
    }
    LinkCapture(const LinkCapture&) = delete;
    LinkCapture& operator=(const LinkCapture&) = delete;

private:
    layout::TOutput& m_ausgabe;
    layout::TNotifyEvent m_clear;
    layout::THyperlinkEvent m_add;
};

int pixel(int mm, double dpi)
{
    return static_cast<int>(std::lround(mm * dpi / platform::kMmPerInch));
}

} // namespace

core::Result<const RecordedSheet*> SheetRecordings::sheet(layout::TOutput& ausgabe, int blatt,
                                                          double layoutDpi)
{
    if (const auto kept = m_sheets.find(blatt); kept != m_sheets.end())
        return &kept->second;
    const layout::Point mm = ausgabe.SheetSizeMm();
    platform::DeviceCaps caps;
    caps.dpiX = caps.dpiY = layoutDpi;
    caps.physicalSize = {pixel(mm.X, layoutDpi), pixel(mm.Y, layoutDpi)};
    caps.printableSize = caps.physicalSize;
    platform::RecordingCanvas canvas(caps);
    RecordedSheet recorded;
    core::Status status;
    {
        const LinkCapture capture(ausgabe, recorded.links);
        ausgabe.SetCanvas(&canvas);
        status = ausgabe.SetActiveSheet(blatt);
        ausgabe.SetCanvas(nullptr);
    }
    ++m_generatorRuns;
    if (!status)
        return core::Error{"sheet " + std::to_string(blatt) + ": " + status.error()};
    recorded.drawing = canvas.take();
    return &m_sheets.insert_or_assign(blatt, std::move(recorded)).first->second;
}

void SheetRecordings::keepOnly(int blatt)
{
    std::erase_if(m_sheets, [blatt](const auto& entry) { return entry.first != blatt; });
}

} // namespace desktop
