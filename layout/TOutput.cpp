/*
 * Sets up the layout engine's drawing state and the setters that keep it consistent. The
 * constructor copies the standard pen and brush tables into lists that documents may extend or
 * recolour; ClearLists trims those lists back to the standard entries. A new canvas drops the
 * cached font and recomputes the standard fonts.
 */
#include "layout/TOutput.h"

#include "core/TTaviroIniFile.h"
#include "layout/Colours.h"
#include "layout/internal/BrokenLines.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cassert>

namespace layout {

namespace {

constexpr platform::Colorref kOrange = 0x0080FF;
constexpr platform::Colorref kGrau = 0x808080;

using platform::BrushStyle;
using platform::PenStyle;

// In the order of TOutput::StandardStift and TOutput::StandardPinsel.
constexpr platform::Pen kStifte[] = {
    {PenStyle::Solid, kBlack, 0}, {PenStyle::Solid, kBlack, 0}, {PenStyle::Solid, kOrange, 0},
    {PenStyle::Solid, kRed, 0},     {PenStyle::Clear, kYellow, 0},
};
constexpr platform::Brush kPinsel[] = {
    {BrushStyle::Solid, kOrange}, {BrushStyle::Solid, kRed},  {BrushStyle::Solid, kBlack},
    {BrushStyle::Solid, kWhite},  {BrushStyle::Clear, kGrau},
};

} // namespace

// The tables are copied, so recolouring a standard pen or brush changes only this engine.
TOutput::TOutput()
    : m_settings(core::Programmeinstellungen().get()),
      m_pens(std::begin(kStifte), std::end(kStifte)),
      m_brushes(std::begin(kPinsel), std::end(kPinsel))
{
    m_brokenLines = std::make_unique<BrokenLines>();
}

TOutput::~TOutput() = default;

void TOutput::SetCanvas(platform::Canvas* canvas)
{
    TGenericOutput::SetCanvas(canvas);
    // Forgets the font last set on the old canvas, so the new canvas gets its font set again.
    m_canvasFont.reset();
    SchriftenBerechnen();
}

void TOutput::AssignTo(TGenericOutput& other) const
{
    TGenericOutput::AssignTo(other);
    // Only a TOutput target takes the font start factor; other outputs get the base copy alone.
    if (auto* output = dynamic_cast<TOutput*>(&other))
        output->SetSchriftStartfaktor(m_schriftStartfaktor);
}

platform::Pen& TOutput::pen(int p)
{
    assert(p >= 0 && p < static_cast<int>(m_pens.size()) && "pen number outside the list");
    return m_pens[static_cast<std::size_t>(p)];
}

platform::Brush& TOutput::brush(int b)
{
    assert(b >= 0 && b < static_cast<int>(m_brushes.size()) && "brush number outside the list");
    return m_brushes[static_cast<std::size_t>(b)];
}

int TOutput::AddPen(const TPenInfo& x)
{
    m_pens.push_back({x.Style, x.Color, x.Width});
    // Answers the new pen's index: with five pens listed, the first added is 5.
    return static_cast<int>(m_pens.size()) - 1;
}

int TOutput::AddBrush(const TBrushInfo& x)
{
    m_brushes.push_back({x.Style, x.Color});
    return static_cast<int>(m_brushes.size()) - 1;
}

void TOutput::ClearLists()
{
    // Shrinking keeps the standard entries, including any recolouring done to them.
    m_pens.resize(kStandardStifte);
    m_brushes.resize(kStandardPinsel);
    m_fonts.Clear(m_standardFonts);
    m_gefahrenFont = -1;
}

void TOutput::SetStringParams(const std::vector<std::string>& params)
{
    core::TStringParams werte;
    // Parameters beyond werte.size() are dropped; slots without a parameter keep their default.
    for (std::size_t i = 0; i < std::min(params.size(), werte.size()); ++i)
        werte[i] = params[i];
    m_konverter.SetStringParams(werte);
}

void TOutput::SetFitOnNPages(int value)
{
    // An unchanged value leaves the layout as it is; any change marks it untested for the next
    // pass.
    if (value == m_fitOnNPages)
        return;
    m_layout = TLayout::lyNotTested;
    m_fitOnNPages = value;
}

std::unique_ptr<OutputEngine> makeOutputEngine()
{
    return std::make_unique<TOutput>();
}

} // namespace layout
