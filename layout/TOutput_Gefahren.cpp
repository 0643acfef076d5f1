/*
 * Draws two hazard graphics for TOutput onto the canvas: a four-coloured diamond with a value in
 * each quarter, and an HMIS-style block of four coloured bars. It also picks the picture for a
 * transport label. Each graphic has an entry that prints the pending heading first and a Direkt
 * variant that draws at a given rectangle. Both refuse, returning false, when any of the three
 * mandatory values is empty. They return true without drawing when the area is not shown or the
 * font is missing. HmisMasse sizes the HMIS block before hmisZeile paints its rows.
 */
#include "layout/TOutput.h"

#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "layout/Colours.h"
#include "layout/Gefahrzettel.h"
#include "layout/Rundung.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <array>

namespace layout {

namespace {

constexpr platform::Colorref kHmisBlau = 0xFF2222;
constexpr platform::Colorref kHmisOrange = 0x00A5FF;

// One HMIS bar: its fill colour and the label printed in white at its left edge.
struct HmisZeile {
    platform::Colorref farbe;
    std::string_view label;
};

// Indexed by row 0 to 3 in hmisZeile, in the same order as the values array in HmisDirekt; the
// last row's empty label means no label text is drawn.
constexpr HmisZeile kHmisZeilen[] = {
    {kHmisBlau, "HEALTH"},
    {kRed, "FLAMMABILITY"},
    {kHmisOrange, "PHYSICAL HAZARD"},
    {kWhite, ""},
};

} // namespace

int TOutput::RessourceFuerGefahrzettel(char AGefahrzettel, int AColorOffset)
{
    // Without a settings object the coloured picture is chosen.
    const bool weiss =
        m_settings && m_settings->ReadBool(core::kTaviroOptions, "TransportSymbolsWhite", false);
    return gefahrzettelBild(AGefahrzettel, AColorOffset, weiss);
}

// The colour holds only for this call: afterwards the text colour is set to black, whatever it was
// before.
void TOutput::zeichneTextFarbig(int x, int y, std::string_view text, int i,
                                platform::TextAlign align, platform::Colorref color)
{
    m_canvas->setTextColor(color);
    zeichneText(x, y, m_konverter.FormatParameters(text), i, align);
    m_canvas->setTextColor(kBlack);
}

bool TOutput::GefahrenDiamant(platform::DevRect re, std::string_view rot, std::string_view blau,
                              std::string_view gelb, std::string_view weiss)
{
    // The white quarter's value may be empty; the other three must be given.
    if (rot.empty() || blau.empty() || gelb.empty())
        return false;
    Ueberschrift();
    // Moves the rectangle down to the current position: top 0 and bottom 200 at m_vertical 500
    // become 500 and 700.
    re.top += m_vertical;
    re.bottom += m_vertical;
    return GefahrenDiamantDirekt(re, rot, blau, gelb, weiss);
}

bool TOutput::GefahrenDiamantDirekt(const platform::DevRect& re, std::string_view rot,
                                    std::string_view blau, std::string_view gelb,
                                    std::string_view weiss)
{
    if (rot.empty() || blau.empty() || gelb.empty())
        return false;
    // The letters belong to the symbol: the "W" of water reactivity is struck through.
    const TextRoleScope symbol(m_textRole, TextRole::graphic);
    // The position advances to the diamond's bottom even when nothing is drawn, so the space stays
    // reserved.
    m_vertical = re.bottom;
    if (!zeigen(re.top, re.bottom) || !Zeichnen() || !m_fonts.IstFont(m_fontInhaltFett))
        return true;
    // a and c are half width and height, and x1, x3, y1, y3 are quarter points: a rectangle 200
    // wide from 0 gives a=100, x1=50, x3=150. Each quarter is a four-point polygon from the centre
    // out to one edge midpoint.
    const int a = re.width() / 2;
    const int c = re.height() / 2;
    const platform::DevPoint m{re.left + a, re.top + c};
    const int x1 = re.left + a / 2;
    const int x3 = re.right - a / 2;
    const int y1 = re.top + c / 2;
    const int y3 = re.bottom - c / 2;

    // The font is copied from the bold content font once and reused on later calls.
    if (m_gefahrenFont < 0)
        m_gefahrenFont = m_fonts.AddFont(m_fonts.GetFont(m_fontInhaltFett));
    const int ppi = std::max(m_fonts.PixelsPerInch(), 1);
    // The size follows the half height: c=150 at 300 ppi gives 15000/900 = 16. The ppi is clamped
    // to 1 so the division cannot be by zero.
    m_fonts.GetFont(m_gefahrenFont).Size = c * 100 / (ppi * 3);
    const int g = Hoehe("Xy", m_gefahrenFont);

    const platform::Pen& rand = pen(NoPen);
    const std::array<platform::DevPoint, 4> oben{m, {x1, y1}, {m.x, re.top}, {x3, y1}};
    const std::array<platform::DevPoint, 4> links{m, {x1, y1}, {re.left, m.y}, {x1, y3}};
    const std::array<platform::DevPoint, 4> unten{m, {x3, y3}, {m.x, re.bottom}, {x1, y3}};
    const std::array<platform::DevPoint, 4> rechts{m, {x3, y3}, {re.right, m.y}, {x3, y1}};
    m_canvas->drawPolygon(oben, rand, {platform::BrushStyle::Solid, kRed});
    m_canvas->drawPolygon(links, rand, {platform::BrushStyle::Solid, kHmisBlau});
    m_canvas->drawPolygon(unten, rand, {platform::BrushStyle::Solid, kWhite});
    m_canvas->drawPolygon(rechts, rand, {platform::BrushStyle::Solid, kYellow});

    const auto center = platform::TextAlign::Center;
    zeichneTextFarbig(m.x, y1 - g / 2, rot, m_gefahrenFont, center, kWhite);
    zeichneTextFarbig(x1, m.y - g / 2, blau, m_gefahrenFont, center, kWhite);
    zeichneTextFarbig(x3, m.y - g / 2, gelb, m_gefahrenFont, center, kBlack);
    // A value starting with "W" is drawn as a struck-through W alone; any characters after the W
    // are not drawn.
    if (!weiss.starts_with("W")) {
        zeichneTextFarbig(m.x, y3 - g / 2, weiss, m_gefahrenFont, center, kBlack);
        return true;
    }
    // "W" (reacts with water) is shown crossed out: two runs of dashes over the letter.
    const int wBreite = Breite("W", m_gefahrenFont);
    std::string striche = "-";
    // Adds dashes until the run is at least 5/4 of the W's width: for a W 40 wide, the run must
    // reach 50.
    while (Breite(striche, m_gefahrenFont) * 4 < wBreite * 5)
        striche += "-";
    zeichneTextFarbig(m.x, y3 - g / 2, "W", m_gefahrenFont, center, kBlack);
    zeichneTextFarbig(m.x, y3 - g / 2, striche, m_gefahrenFont, center, kBlack);
    if (striche.size() > 1)
        zeichneTextFarbig(m.x, y3 - g / 2, striche.substr(1), m_gefahrenFont, center, kBlack);
    return true;
}

void TOutput::HmisMasse(platform::DevRect& re, Point& q, int AFont)
{
    // With no vertical resolution, the block collapses to an empty rectangle, so HmisDirekt sees a
    // height of 0 and draws nothing.
    if (m_pixelsPerMmY <= 0.0f) {
        core::logEntry(core::TMessageId::msgStop,
                       "Fehler bei der HMIS-Darstellung / Error while printing HMIS!");
        re.right = re.left;
        re.bottom = re.top;
        return;
    }
    // q.Y is the text height plus 1 mm. q.X turns q.Y into millimetres and then into horizontal
    // pixels, so a value box is as wide as it is tall in millimetres. At 10 px/mm both ways and a
    // text height of 30, q.Y = q.X = 40.
    const int mm = rundeGerade(m_pixelsPerMmY);
    q.Y = Hoehe("Xy", AFont) + mm;
    q.X = rundeGerade(q.Y / m_pixelsPerMmY * m_pixelsPerMmX);
    // The width fits the longest label with a space on each side, one value box and 2 mm more. The
    // height is four bars of q.Y plus 1 mm each.
    re.right = re.left + Breite(" PHYSICAL HAZARD ", AFont) + q.X + rundeGerade(2 * m_pixelsPerMmX);
    re.bottom = re.top + 4 * q.Y + 4 * mm;
}

void TOutput::HmisMasse(platform::DevRect& re, int AFont)
{
    Point q;
    HmisMasse(re, q, AFont);
}

bool TOutput::Hmis(platform::DevRect& re, std::string_view stern, std::string_view blau,
                   std::string_view rot, std::string_view orange, std::string_view weiss, int AFont)
{
    if (rot.empty() || blau.empty() || orange.empty())
        return false;
    Ueberschrift();
    return HmisDirekt(re, stern, blau, rot, orange, weiss, AFont);
}

void TOutput::hmisZeile(const platform::DevRect& re, const Point& q, int zeile,
                        std::string_view label, std::string_view wert, std::string_view stern,
                        int AFont)
{
    const float mmX = m_pixelsPerMmX;
    const float mmY = m_pixelsPerMmY;
    // Each bar edge is rounded from zeile * h on its own, so adjacent bars share their edges and
    // leave no gaps.
    const double h = q.Y + mmY;
    const platform::DevRect balken{re.left, re.top + rundeGerade(zeile * h), re.right,
                                   re.top + rundeGerade((zeile + 1) * h)};
    const platform::Colorref farbe = kHmisZeilen[zeile].farbe;
    m_canvas->drawRect(balken, {platform::PenStyle::Solid, farbe, 0},
                       {platform::BrushStyle::Solid, farbe});
    if (!label.empty())
        zeichneTextFarbig(re.left + rundeGerade(mmX), balken.top + rundeGerade(mmY), label, AFont,
                          platform::TextAlign::Left, kWhite);
    // Draws a white box q.X wide, ending at rechts and inset half a millimetre top and bottom,
    // with the text centred in it.
    const auto wertKasten = [&](int rechts, std::string_view text) {
        const platform::DevRect kasten{rechts - q.X, balken.top + rundeGerade(mmY / 2), rechts,
                                       balken.bottom - rundeGerade(mmY / 2)};
        m_canvas->drawRect(kasten, {platform::PenStyle::Solid, kWhite, 0},
                           {platform::BrushStyle::Solid, kWhite});
        const int y = kasten.top + (kasten.height() - Hoehe("Xy", AFont)) / 2;
        if (!text.empty())
            zeichneTextFarbig((kasten.left + kasten.right) / 2, y, text, AFont,
                              platform::TextAlign::Center, kBlack);
    };
    const int rechts = re.right - rundeGerade(mmX);
    wertKasten(rechts, wert);
    // Only the first row gets a second box, 1 mm to the left of its value box, holding the stern
    // value.
    if (zeile == 0)
        wertKasten(rechts - q.X - rundeGerade(mmX), stern);
}

bool TOutput::HmisDirekt(platform::DevRect& re, std::string_view stern, std::string_view blau,
                         std::string_view rot, std::string_view orange, std::string_view weiss,
                         int AFont)
{
    if (rot.empty() || blau.empty() || orange.empty())
        return false;
    Point q;
    // Overwrites re.right and re.bottom, so the caller gets the block's final size back through
    // re.
    HmisMasse(re, q, AFont);
    if (!zeigen(re.top, re.bottom) || !Zeichnen() || re.height() <= 0 || !m_fonts.IstFont(AFont))
        return true;
    const std::string_view werte[] = {blau, rot, orange, weiss};
    for (int zeile = 0; zeile < 4; ++zeile)
        hmisZeile(re, q, zeile, kHmisZeilen[zeile].label, werte[zeile], stern, AFont);
    m_canvas->drawRect(re, pen(NoPen), brush(TranspBrush));
    return true;
}

} // namespace layout
