/*
 * Turns the print format, sheet orientation, label grid and sheet borders into the millimetre and
 * pixel geometry of one logical page, and moves the vertical cursor in those units.
 * SeitenmassBerechnen does the work: it finds the page's cell among the printed cells, sizes the
 * sheet and the cell, splits the borders over the cell, and passes the text area to berechneTabs.
 * Millimetres count from the physical sheet's edge. Pixels are shifted by the physical gutter so
 * they match the canvas origin. The getters keep what the last SeitenmassBerechnen left until it
 * runs again.
 */
#include "layout/TGenericOutput.h"

#include "layout/RDruckformat.h"
#include "layout/Rundung.h"

namespace layout {

namespace {

// Multiples of a 34th of the text width at which the named tabs lie.
struct TabTeiler {
    // Pointer to the TabPositionen member that this entry fills.
    int TabPositionen::*tab;
    int teile;
};

// With a text area from 20 to 190 mm, a 34th is 5 mm, so tab30 lands at 20 + 2·5 = 30 mm and
// tab180 at 20 + 32·5 = 180 mm.
constexpr TabTeiler kTabs[] = {
    {&TabPositionen::tab30, 2},   {&TabPositionen::tab35, 3},   {&TabPositionen::tab40, 4},
    {&TabPositionen::tab50, 6},   {&TabPositionen::tab60, 8},   {&TabPositionen::tab70, 10},
    {&TabPositionen::tab80, 12},  {&TabPositionen::tab90, 14},  {&TabPositionen::tab100, 16},
    {&TabPositionen::tab110, 18}, {&TabPositionen::tab120, 20}, {&TabPositionen::tab130, 22},
    {&TabPositionen::tab140, 24}, {&TabPositionen::tab150, 26}, {&TabPositionen::tab160, 28},
    {&TabPositionen::tab170, 30}, {&TabPositionen::tab180, 32},
};

constexpr float kTabTeile = 34.0f;

// Rounds a millimetre position with rundeGerade and clamps anything negative to 0, so the unsigned
// Real*Mm fields cannot wrap.
std::uint32_t mmWert(float value)
{
    const int mm = rundeGerade(value);
    return mm < 0 ? 0u : static_cast<std::uint32_t>(mm);
}

} // namespace

void TGenericOutput::SetPageBorderMm(std::uint32_t ATop, std::uint32_t ALeft, std::uint32_t ABottom,
                                     std::uint32_t ARight)
{
    m_borderTopMm = ATop;
    m_borderLeftMm = ALeft;
    m_borderBottomMm = ABottom;
    m_borderRightMm = ARight;
    // -1 reuses the stored page number, so the borders take effect on the page computed last.
    SeitenmassBerechnen(-1);
}

int TGenericOutput::zelleFuerSeite(int page) const
{
    if (m_druckseitenProBlatt <= 0)
        return 0;
    // The double modulo keeps k in 0..m_druckseitenProBlatt-1 even for page 0 or negative pages.
    // With 3 printed cells per sheet, page 5 gives k = 1.
    const int k =
        ((page - 1) % m_druckseitenProBlatt + m_druckseitenProBlatt) % m_druckseitenProBlatt;
    int gezaehlt = 0;
    for (int r = 0; r < m_anzZeilen; ++r) {
        for (int c = 0; c < m_anzSpalten; ++c) {
            // States are stored with a fixed row stride of kZellenProZeile, while the returned
            // index is packed by m_anzSpalten. In a 2×2 grid with cell 1 skipped, the printed
            // cells are 0, 2 and 3, so k = 1 returns 2 (row 1, column 0).
            if (m_zellen[static_cast<std::size_t>(r * kZellenProZeile + c)] !=
                TDruckStatus::dsDrucken)
                continue;
            if (++gezaehlt == k + 1)
                return r * m_anzSpalten + c;
        }
    }
    // Also reached when fewer cells are printed than k + 1; the first cell is used then.
    return 0;
}

void TGenericOutput::SeitenmassBerechnen(int n)
{
    if (n == -1)
        n = m_seitenmassNummer;
    else
        m_seitenmassNummer = n;

    const RDruckformat& f = PrintFormatTable()[static_cast<std::size_t>(m_druckformatIndex)];
    // Only a printer canvas with a known resolution takes its own sheet; otherwise the table's
    // size is used, and landscape swaps width and height and turns the table's margins with the
    // sheet.
    if (m_caps.isPrinter && isPlainSheet(f) && m_pixelsPerMmX > 0.0f && m_pixelsPerMmY > 0.0f) {
        // The printer's page, already turned to the orientation, is the sheet.
        m_sheetSizeMm = {rundeGerade(static_cast<float>(m_physSizePx.X) / m_pixelsPerMmX),
                         rundeGerade(static_cast<float>(m_physSizePx.Y) / m_pixelsPerMmY)};
        m_sheetGutterMm = {};
    } else if (m_blattOrientierung == TPrinterOrientation::poPortrait) {
        m_sheetSizeMm = {f.breiteMm, f.hoeheMm};
        m_sheetGutterMm = {f.randLinksMm, f.randObenMm, f.randRechtsMm, f.randUntenMm};
    } else {
        m_sheetSizeMm = {f.hoeheMm, f.breiteMm};
        m_sheetGutterMm = {f.randObenMm, f.randRechtsMm, f.randUntenMm, f.randLinksMm};
    }
    const Margins& g = m_sheetGutterMm;
    m_sheetPrintAreaMm = {m_sheetSizeMm.X - g.Left - g.Right, m_sheetSizeMm.Y - g.Top - g.Bottom};
    m_sheetSizePx = {rundeGerade(m_sheetSizeMm.X * m_pixelsPerMmX),
                     rundeGerade(m_sheetSizeMm.Y * m_pixelsPerMmY)};
    m_pageSizePx = {
        rundeGerade(m_sheetSizeMm.X * m_pixelsPerMmX / static_cast<float>(m_anzSpalten)),
        rundeGerade(m_sheetSizeMm.Y * m_pixelsPerMmY / static_cast<float>(m_anzZeilen))};

    m_internalIndex = zelleFuerSeite(n);
    const int zeile = m_internalIndex / m_anzSpalten;
    const int spalte = m_internalIndex % m_anzSpalten;
    // The cell's rectangle in canvas pixels, where 0 is the printable corner, so a cell on the
    // sheet's left edge starts at minus the gutter.
    m_pagePositionPx.left = spalte * m_pageSizePx.X - m_physGutterPx.Left;
    m_pagePositionPx.top = zeile * m_pageSizePx.Y - m_physGutterPx.Top;
    m_pagePositionPx.right = m_pagePositionPx.left + m_pageSizePx.X;
    m_pagePositionPx.bottom = m_pagePositionPx.top + m_pageSizePx.Y;

    m_sheetPrintAreaPx = {rundeGerade(m_sheetPrintAreaMm.X * m_pixelsPerMmX),
                          rundeGerade(m_sheetPrintAreaMm.Y * m_pixelsPerMmY)};
    m_pagePrintAreaPx = {m_sheetPrintAreaPx.X / m_anzSpalten, m_sheetPrintAreaPx.Y / m_anzZeilen};

    const auto spalten = static_cast<float>(m_anzSpalten);
    const auto zeilen = static_cast<float>(m_anzZeilen);
    // Sheet borders are shared among the cells: a 20 mm left border on 2 columns gives 10 mm per
    // cell.
    m_pageBorderMm.Top = rundeGerade(static_cast<float>(m_borderTopMm) / zeilen);
    m_pageBorderMm.Bottom = rundeGerade(static_cast<float>(m_borderBottomMm) / zeilen);
    m_pageBorderMm.Left = rundeGerade(static_cast<float>(m_borderLeftMm) / spalten);
    m_pageBorderMm.Right = rundeGerade(static_cast<float>(m_borderRightMm) / spalten);
    // The hook runs after the cell and border sizes are set, and before the text area and tabs are
    // computed.
    SchriftenNachSeitenmass();

    const float ph = static_cast<float>(m_sheetPrintAreaMm.Y) / zeilen;
    const float pw = static_cast<float>(m_sheetPrintAreaMm.X) / spalten;
    // Text area in mm from the sheet edge. For 1 row, a 277 mm print height, a 10 mm top gutter
    // and borders of 15 and 20 mm, the area runs from 25 to 277 − 20 + 10 = 267 mm. berechneTabs
    // receives these unrounded floats.
    const float top =
        ph * static_cast<float>(zeile) + static_cast<float>(m_pageBorderMm.Top + g.Top);
    const float bottom = ph * static_cast<float>(zeile + 1) -
                         static_cast<float>(m_pageBorderMm.Bottom) + static_cast<float>(g.Top);
    const float left =
        pw * static_cast<float>(spalte) + static_cast<float>(m_pageBorderMm.Left + g.Left);
    const float right = pw * static_cast<float>(spalte + 1) -
                        static_cast<float>(m_pageBorderMm.Right) + static_cast<float>(g.Left);
    m_realTopMm = mmWert(top);
    m_realBottomMm = mmWert(bottom);
    m_realLeftMm = mmWert(left);
    m_realRightMm = mmWert(right);
    berechneTabs(top, bottom, left, right);
}

void TGenericOutput::berechneTabs(float top, float bottom, float left, float right)
{
    // Subtracting the physical gutter turns positions measured from the sheet edge into canvas
    // pixels.
    const int dx = m_physGutterPx.Left;
    const int dy = m_physGutterPx.Top;
    m_tabs.tabOben = rundeGerade(top * m_pixelsPerMmY) - dy;
    m_tabs.tabUnten = rundeGerade(bottom * m_pixelsPerMmY) - dy;
    m_tabs.tabLinks = rundeGerade(left * m_pixelsPerMmX) - dx;
    m_tabs.tabRechts = rundeGerade(right * m_pixelsPerMmX) - dx;
    const float k = (right - left) / kTabTeile;
    for (const TabTeiler& t : kTabs)
        m_tabs.*t.tab = rundeGerade((left + static_cast<float>(t.teile) * k) * m_pixelsPerMmX) - dx;
}

int TGenericOutput::RealRight() const
{
    return rundeGerade(m_sheetSizeMm.X * m_pixelsPerMmX) - m_physGutterPx.Left;
}

int TGenericOutput::RealBottom() const
{
    return rundeGerade(m_sheetSizeMm.Y * m_pixelsPerMmY) - m_physGutterPx.Top;
}

int TGenericOutput::VerticalMm() const
{
    if (m_pixelsPerMmY <= 0.0f)
        return 0;
    // Adds the gutter back, so the result counts from the sheet's top edge rather than the canvas
    // origin. Without a resolution the result is 0 instead of a division by zero.
    return rundeGerade(static_cast<float>(m_vertical + m_physGutterPx.Top) / m_pixelsPerMmY);
}

void TGenericOutput::SetVerticalMm(int mm)
{
    m_vertical = rundeGerade(static_cast<float>(mm) * m_pixelsPerMmY) - m_physGutterPx.Top;
}

void TGenericOutput::VerticalSpace(int v)
{
    m_vertical += v;
}

void TGenericOutput::VerticalSpaceMm(double mm)
{
    VerticalSpace(rundeGerade(mm * m_pixelsPerMmY));
}

void TGenericOutput::VerticalProz(double AProz)
{
    // 0.5 puts the cursor halfway down the current cell, measured from the cell's top rather than
    // from the text area.
    m_vertical = m_pagePositionPx.top + rundeGerade(m_pagePositionPx.height() * AProz);
}

void TGenericOutput::SetSpace(int value)
{
    // Pending space only grows; Ueberschrift consumes it and resets it to 0.
    if (value > m_space)
        m_space = value;
}

void TGenericOutput::InitPage(int)
{
    // The page number is ignored; the cursor goes to the text area's top as computed by the last
    // SeitenmassBerechnen.
    m_vertical = rundeGerade(static_cast<float>(m_realTopMm) * m_pixelsPerMmY) - m_physGutterPx.Top;
    m_space = 0;
    callNotify(m_onHeader, TextRole::header);
}

} // namespace layout
