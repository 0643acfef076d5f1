#include "layout/TGenericOutput.h"

#include "layout/RDruckformat.h"
#include "layout/Rundung.h"
#include "platform/canvas/Canvas.h"

namespace layout {

namespace {


} // namespace

TGenericOutput::TGenericOutput() : m_pageStart(kMaxSeiten + 2, core::kKeinParagraph)
{
    SetDruckformatIndex(0);
    m_layout = TLayout::lyNotTested;
    m_pageStart[1] = 0;
    SeitenmassBerechnen(1);
}

TGenericOutput::~TGenericOutput() = default;

void TGenericOutput::SetCanvas(platform::Canvas* canvas)
{
    m_canvas = canvas;
    if (!canvas) {
        m_caps = {};
        return;
    }
    m_caps = canvas->deviceCaps();
    canvas->setTextColor(0);
    if (m_caps.isPrinter) {
        m_physSizePx = {m_caps.physicalSize.width, m_caps.physicalSize.height};
        SetPixelsPerMmX(static_cast<float>(m_caps.dpiX / platform::kMmPerInch));
        SetPixelsPerMmY(static_cast<float>(m_caps.dpiY / platform::kMmPerInch));
        m_physGutterPx.Left = m_caps.printableOffset.x;
        m_physGutterPx.Top = m_caps.printableOffset.y;
        m_physGutterPx.Right =
            m_caps.physicalSize.width - m_caps.printableOffset.x - m_caps.printableSize.width;
        m_physGutterPx.Bottom =
            m_caps.physicalSize.height - m_caps.printableOffset.y - m_caps.printableSize.height;
    } else {
        if (m_pixelsPerMmX <= 0.0f || m_pixelsPerMmY <= 0.0f) {
            SetPixelsPerMmX(static_cast<float>(m_caps.dpiX / platform::kMmPerInch));
            SetPixelsPerMmY(static_cast<float>(m_caps.dpiY / platform::kMmPerInch));
        }
        const RDruckformat& format =
            PrintFormatTable()[static_cast<std::size_t>(m_druckformatIndex)];
        m_physSizePx = {rundeGerade(format.breiteMm * m_pixelsPerMmX),
                        rundeGerade(format.hoeheMm * m_pixelsPerMmY)};
        m_physGutterPx = {};
    }
    // The printable extent: the sheet less the unprintable margins on both sides.
    m_physPrintAreaPx = {m_physSizePx.X - m_physGutterPx.Left - m_physGutterPx.Right,
                         m_physSizePx.Y - m_physGutterPx.Top - m_physGutterPx.Bottom};
}

void TGenericOutput::SetPixelsPerMmX(float value)
{
    m_pixelsPerMmX = value;
}

void TGenericOutput::SetPixelsPerMmY(float value)
{
    m_pixelsPerMmY = value;
    m_vertical = 0;
}

void TGenericOutput::SetDruckformatIndex(int index)
{
    const auto formate = PrintFormatTable();
    if (index == m_druckformatIndex || index < 0 || index >= static_cast<int>(formate.size()))
        return;
    m_druckformatIndex = index;
    const RDruckformat& format = formate[static_cast<std::size_t>(index)];
    m_druckformatHint = std::string(format.name);
    m_seitenProBlatt = format.spalten * format.zeilen;
    m_vertical = 0;
    DruckseitenErneuern();
    m_layout = TLayout::lyNotTested;
}

int TGenericOutput::InitPagesPerSheet(std::vector<std::string>& items)
{
    items.clear();
    int standard = 0;
    const auto formate = PrintFormatTable();
    for (std::size_t i = 0; i < formate.size(); ++i) {
        items.push_back(druckformatText(formate[i]));
        if (formate[i].standard)
            standard = static_cast<int>(i);
    }
    SetDruckformatIndex(standard);
    return standard;
}

void TGenericOutput::SetOrientierung(TPrinterOrientation value)
{
    if (value == m_orientierung)
        return;
    m_orientierung = value;
    DruckseitenErneuern();
    m_layout = TLayout::lyNotTested;
    SeitenmassBerechnen(m_activePage > 0 ? m_activePage : 1);
}

void TGenericOutput::blattOrientierungBerechnen()
{
    // The page counts of the formats whose sheet is turned against the document.
    constexpr int kGedrehteAnzahlen[] = {2, 6, 8, 10, 12, 14, 15, 21, 24, 33};
    bool gedreht = false;
    for (int anzahl : kGedrehteAnzahlen)
        gedreht = gedreht || anzahl == m_seitenProBlatt;
    if (!gedreht) {
        m_blattOrientierung = m_orientierung;
        return;
    }
    m_blattOrientierung = m_orientierung == TPrinterOrientation::poPortrait
                              ? TPrinterOrientation::poLandscape
                              : TPrinterOrientation::poPortrait;
}

void TGenericOutput::DruckseitenErneuern()
{
    blattOrientierungBerechnen();
    const RDruckformat& format = PrintFormatTable()[static_cast<std::size_t>(m_druckformatIndex)];
    const bool hoch = m_orientierung == TPrinterOrientation::poPortrait;
    m_anzSpalten = hoch ? format.spalten : format.zeilen;
    m_anzZeilen = hoch ? format.zeilen : format.spalten;
    m_zellen.fill(TDruckStatus::dsNichtVorh);
    for (int r = 0; r < m_anzZeilen; ++r) {
        for (int c = 0; c < m_anzSpalten; ++c)
            m_zellen[static_cast<std::size_t>(r * kZellenProZeile + c)] = TDruckStatus::dsDrucken;
    }
    m_druckseitenProBlatt = m_seitenProBlatt;
}

TDruckStatus TGenericOutput::GetSeiteDrucken(int i) const
{
    if (i < 1 || i > kZellenAnzahl)
        return TDruckStatus::dsNichtVorh;
    return m_zellen[static_cast<std::size_t>(i - 1)];
}

void TGenericOutput::SetSeiteDrucken(int i, TDruckStatus state)
{
    if (i < 1 || i > kZellenAnzahl)
        return;
    TDruckStatus& zelle = m_zellen[static_cast<std::size_t>(i - 1)];
    if (zelle == TDruckStatus::dsDrucken && state == TDruckStatus::dsNichtDrucken) {
        zelle = state;
        --m_druckseitenProBlatt;
    } else if (zelle == TDruckStatus::dsNichtDrucken && state == TDruckStatus::dsDrucken) {
        zelle = state;
        ++m_druckseitenProBlatt;
    }
}

void TGenericOutput::AssignTo(TGenericOutput& other) const
{
    other.SetOrientierung(m_orientierung);
    other.SetDruckformatIndex(m_druckformatIndex);
    other.m_zellen = m_zellen;
    other.m_druckseitenProBlatt = m_druckseitenProBlatt;
}

bool TGenericOutput::SameDeviceGeometry(const TGenericOutput& other) const
{
    return m_physSizePx == other.m_physSizePx && m_physGutterPx == other.m_physGutterPx &&
           m_pixelsPerMmX == other.m_pixelsPerMmX && m_pixelsPerMmY == other.m_pixelsPerMmY &&
           m_druckformatIndex == other.m_druckformatIndex &&
           m_orientierung == other.m_orientierung &&
           m_druckseitenProBlatt == other.m_druckseitenProBlatt;
}

int TGenericOutput::PageToSheet(int page) const
{
    const int n = m_druckseitenProBlatt;
    return n > 0 ? (page + n - 1) / n : 0;
}

int TGenericOutput::SheetToPage(int sheet) const
{
    return sheet * m_druckseitenProBlatt - m_druckseitenProBlatt + 1;
}

int TGenericOutput::ActiveIndex() const
{
    return (m_internalIndex / m_anzSpalten) * kZellenProZeile + m_internalIndex % m_anzSpalten + 1;
}

core::TParagraph TGenericOutput::PageStart() const
{
    if (m_activePage < 0 || m_activePage >= static_cast<int>(m_pageStart.size()))
        return core::kKeinParagraph;
    return m_pageStart[static_cast<std::size_t>(m_activePage)];
}

void TGenericOutput::CalcLayout()
{
    if (m_layout == TLayout::lyTesting && m_paragraph == 0)
        return;
    m_layout = TLayout::lyNotTested;
}

void TGenericOutput::callNotify(const TNotifyEvent& handler)
{
    if (handler)
        handler(*this);
}

void TGenericOutput::callNotify(const TNotifyEvent& handler, TextRole role)
{
    if (role == TextRole::chapter || role == TextRole::section)
        ++m_headingCalls;
    const TextRoleScope scope(m_textRole, role);
    callNotify(handler);
}

void TGenericOutput::SetOnInit(TNotifyEvent handler)
{
    m_onInit = std::move(handler);
    m_layout = TLayout::lyNotTested;
}

void TGenericOutput::SetOnHeader(TNotifyEvent handler)
{
    m_onHeader = std::move(handler);
    m_layout = TLayout::lyNotTested;
}

void TGenericOutput::SetOnChapter(TNotifyEvent handler)
{
    m_onChapter = std::move(handler);
    m_layout = TLayout::lyNotTested;
}

void TGenericOutput::SetOnSection(TNotifyEvent handler)
{
    m_onSection = std::move(handler);
    m_layout = TLayout::lyNotTested;
}

void TGenericOutput::SetOnBody(TParagraphEvent handler)
{
    m_onBody = std::move(handler);
    m_layout = TLayout::lyNotTested;
}

void TGenericOutput::SetOnFooter(TNotifyEvent handler)
{
    m_onFooter = std::move(handler);
    m_layout = TLayout::lyNotTested;
}

} // namespace layout
