#include "layout/TOutput.h"

#include "layout/TXmlTabelle.h"

#include "layout/Rundung.h"
#include "layout/internal/BrokenLines.h"
#include "layout/internal/Untrennbar.h"
#include "layout/internal/Zeilenumbruch.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace layout {

namespace {

// Texts measured for their height are cut here; nothing taller is ever laid out as one block.
constexpr std::size_t kHoeheMaxZeichen = 5000;
// An XML declaration starts a table text; shorter texts are plain text.
constexpr std::size_t kXmlTabelleMinLaenge = 59;
// How many points a table's fonts may step down so that its words stand whole, and the
// smallest size they reach.
constexpr int kTabelleMaxSchritte = 3;
constexpr int kTabelleMinPunkte = 6;
// Ends a line that splits a word.
constexpr std::string_view kTrennstrich = "-";

bool endetMitDoppelpunkt(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text.ends_with(':') || text.ends_with("\xEF\xBC\x9A"); // or a fullwidth colon
}

bool istWortTrenner(unsigned char c)
{
    return c <= ' ';
}

bool istWortende(char c)
{
    return c == ')' || c == '-' || c == '/' || c == ']';
}

// The height of a line measured `height` high in a font `fontHeight` high, with the minimum line
// spacing (a share of the font's height; none when not above 0).
int spacedHeight(int height, double minimumSpacing, int fontHeight)
{
    if (minimumSpacing <= 0.0)
        return height;
    return std::max(height, static_cast<int>(std::ceil(minimumSpacing * fontHeight)));
}

} // namespace

void TOutput::selectFont(int i)
{
    // Measuring selects fonts thousands of times; the canvas only hears of a change.
    platform::FontDesc font = m_fonts.FontDesc(i);
    if (m_canvasFont && *m_canvasFont == font)
        return;
    m_canvas->setFont(font);
    m_canvasFont = std::move(font);
}

platform::TextExtent TOutput::messen(std::string_view text, int i)
{
    if (!m_canvas || !m_fonts.IstFont(i) || text.empty())
        return {};
    selectFont(i);
    platform::TextExtent extent = m_canvas->measureText(text);
    zeichenPruefen(extent.unknownCharacter, i);
    extent.height = spacedHeight(extent.height, m_mindestZeilenabstand, m_canvasFont->height);
    return extent;
}

platform::DevSize TOutput::textBlockGroesse(std::string_view text, int i)
{
    platform::DevSize groesse;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t ende = std::min(text.find('\n', start), text.size());
        const platform::TextExtent zeile = messen(text.substr(start, ende - start), i);
        groesse.width = std::max(groesse.width, zeile.width);
        groesse.height += zeile.height;
        start = ende + 1;
    }
    return groesse;
}

int TOutput::Breite(std::string_view s, int i)
{
    if (s.empty())
        return 0;
    return textBlockGroesse(m_konverter.FormatParameters(s), i).width;
}

int TOutput::Hoehe(std::string_view s, int i)
{
    if (s.empty())
        return 0;
    const std::string text = m_konverter.FormatParameters(s);
    return textBlockGroesse(std::string_view(text).substr(0, kHoeheMaxZeichen), i).height;
}

int TOutput::MaxWortbreite(std::string_view s, int i)
{
    return breitestesWort(s, i, false);
}

int TOutput::MaxZifferwortbreite(std::string_view s, int i)
{
    return breitestesWort(s, i, true);
}

int TOutput::breitestesWort(std::string_view s, int i, bool nurMitZiffer)
{
    if (s.empty())
        return 0;
    const std::string text = m_konverter.FormatParameters(s);
    // A word runs on where no line may begin: an identifier is measured whole.
    const std::vector<bool> gesperrt = keinZeilenanfang(text);
    // Words are measured inside the whole text, as the line breaker measures them: a word
    // measured alone can come out a pixel narrower, its glyph positions rounded from another
    // start, and then not fit the column measured for it.
    const platform::TextExtent extent = messen(text, i);
    const auto bisPosition = [&](std::size_t byte) {
        const auto punkte = static_cast<std::size_t>(
            std::upper_bound(extent.byteEnds.begin(), extent.byteEnds.end(), byte) -
            extent.byteEnds.begin());
        return punkte == 0 || punkte > extent.advances.size() ? 0 : extent.advances[punkte - 1];
    };
    int breiteste = 0;
    std::size_t start = 0;
    const auto wortMessen = [&](std::size_t ende) {
        if (ende <= start)
            return;
        const std::string_view wort = std::string_view(text).substr(start, ende - start);
        if (nurMitZiffer && std::ranges::none_of(wort, [](char c) { return c >= '0' && c <= '9'; }))
            return;
        breiteste = std::max(breiteste, bisPosition(ende) - bisPosition(start));
    };
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (gesperrt[p + 1])
            continue;
        if (istWortTrenner(static_cast<unsigned char>(text[p]))) {
            wortMessen(p);
            start = p + 1;
        } else if (istWortende(text[p]) && p + 1 < text.size() && !istWortende(text[p + 1]) &&
                   !istWortTrenner(static_cast<unsigned char>(text[p + 1]))) {
            wortMessen(p + 1);
            start = p + 1;
        }
    }
    wortMessen(text.size());
    return breiteste;
}

void TOutput::zeichneText(int x, int y, std::string_view text, int i, platform::TextAlign align)
{
    aufzeichnen(x, y, text, i, align);
    selectFont(i);
    m_canvas->drawText(x, y, text, align);
    zeichenPruefen(m_canvas->unknownCharacter(text), i);
}

void TOutput::aufzeichnen(int x, int y, std::string_view text, int i, platform::TextAlign align,
                          int block)
{
    if (m_record == nullptr || text.empty())
        return;
    // The box holds the drawn characters: a blank a line ended with takes no room on paper.
    std::string_view sichtbar = text;
    if (align == platform::TextAlign::Left) {
        while (!sichtbar.empty() && sichtbar.back() == ' ')
            sichtbar.remove_suffix(1);
    }
    const platform::TextExtent extent = messen(sichtbar, i);
    int links = x;
    if (align == platform::TextAlign::Center)
        links = x - extent.width / 2;
    else if (align == platform::TextAlign::Right)
        links = x - extent.width;
    const bool ueberschrift = m_textRole == TextRole::chapter || m_textRole == TextRole::section;
    m_record->texts.push_back({m_activePage, m_textRole, i,
                               {links, y, links + extent.width, y + extent.height},
                               std::string(text), block, ueberschrift ? m_headingCalls : -1});
}

void TOutput::TextAusgeben(int x, int y, std::string_view text, platform::TextAlign align)
{
    if (m_paragraphLine) {
        m_canvas->drawLineOf(x, y, *m_paragraphLine->paragraph, m_paragraphLine->begin,
                             m_paragraphLine->end);
        return;
    }
    m_canvas->drawText(x, y, text, align);
}

void TOutput::SetTextFloat(const platform::DevRect& area)
{
    m_textFloat = area;
    if (m_record != nullptr && Zeichnen())
        m_record->floats.push_back({m_activePage, area, m_record->texts.size()});
}

int TOutput::floatEinzug(int x, int y, int hoehe) const
{
    if (!m_textFloat || x >= m_textFloat->right || y >= m_textFloat->bottom ||
        y + hoehe <= m_textFloat->top)
        return 0;
    return m_textFloat->right - Tabs().tabLinks;
}

bool TOutput::textZeigen(std::string_view text, int i)
{
    if (!m_cutSearch.active)
        return inWindow(m_vertical);
    // No line is twice as high as its font's size: a text that far above the foot fits.
    const TFontInfo& font = m_fonts.GetFont(i);
    const auto zeilen = 1 + std::count(text.begin(), text.end(), '\n');
    const int hoechstens = static_cast<int>(
        std::ceil(2.0 * static_cast<double>(zeilen) * font.Size * m_fonts.PixelsPerInch() / 72.0));
    if (m_vertical + hoechstens <= m_footerTop)
        return zeigen(m_vertical, m_vertical + hoechstens);
    return zeigen(m_vertical, m_vertical + Hoehe(text, i));
}

void TOutput::TextLeft(int links, std::string_view ls, int i)
{
    Ueberschrift();
    if (!ls.empty())
        noteText();
    if (ls.empty() || !m_fonts.IstFont(i) || !textZeigen(ls, i) || !Zeichnen())
        return;
    const std::string text = m_konverter.FormatParameters(ls);
    const int einzug = m_textFloat ? floatEinzug(links, m_vertical, Hoehe(text, i)) : 0;
    zeichneText(links + einzug, m_vertical, text, i, platform::TextAlign::Left);
}

void TOutput::TextCenter(int mitte, std::string_view ms, int i)
{
    Ueberschrift();
    if (!ms.empty())
        noteText();
    if (ms.empty() || !m_fonts.IstFont(i) || !textZeigen(ms, i) || !Zeichnen())
        return;
    const std::string text = m_konverter.FormatParameters(ms);
    aufzeichnen(mitte, m_vertical, text, i, platform::TextAlign::Center);
    selectFont(i);
    TextAusgeben(mitte, m_vertical, text, platform::TextAlign::Center);
    zeichenPruefen(m_canvas->unknownCharacter(text), i);
}

void TOutput::TextRight(int rechts, std::string_view rs, int i)
{
    Ueberschrift();
    if (!rs.empty())
        noteText();
    if (rs.empty() || !m_fonts.IstFont(i) || !textZeigen(rs, i) || !Zeichnen())
        return;
    zeichneText(rechts, m_vertical, m_konverter.FormatParameters(rs), i,
                platform::TextAlign::Right);
}

void TOutput::TextRightDim(int rechts, std::string_view rs, int i, int& x0, int& y0, int& x1,
                           int& y1)
{
    Ueberschrift();
    if (!rs.empty())
        noteText();
    if (rs.empty() || !m_fonts.IstFont(i) || !textZeigen(rs, i) || !Zeichnen())
        return;
    const std::string text = m_konverter.FormatParameters(rs);
    x0 = rechts;
    y0 = m_vertical;
    x1 = rechts;
    y1 = m_vertical + textBlockGroesse(text, i).height;
    aufzeichnen(rechts, m_vertical, text, i, platform::TextAlign::Right);
    selectFont(i);
    TextAusgeben(rechts, m_vertical, text, platform::TextAlign::Right);
}

void TOutput::TextFgColor(platform::Colorref color)
{
    if (m_canvas)
        m_canvas->setTextColor(color);
}

void TOutput::TextBgColor(std::optional<platform::Colorref> color)
{
    if (m_canvas)
        m_canvas->setTextBackground(color);
}

void TOutput::TitleLeft(int links, int tf, int mitte, int cf)
{
    if (m_title.empty())
        return;
    const std::string title = std::exchange(m_title, {});
    // A label that ends with its colon is set off by it; one without (a heading-like label)
    // keeps two blanks before its text, as table columns do, or it reads as the text's start.
    const int luft = endetMitDoppelpunkt(title) ? rundeGerade(RealPixelsPerMmX() / 2.0f)
                                                : Breite("  ", tf);
    const int w = Breite(title, tf) + luft;
    if (mitte - links < w) {
        const int hoehe = Hoehe(title, tf);
        if (zeigen(m_vertical, m_vertical + hoehe) && Zeichnen())
            zeichneText(links, m_vertical, m_konverter.FormatParameters(title), tf,
                        platform::TextAlign::Left);
        VerticalSpace(hoehe);
        return;
    }
    // On the text's first line the title stands on the page that shows that line.
    if (!Zeichnen() || !inWindow(m_vertical))
        return;
    // Centred vertically on the text's first line.
    const int g = (Hoehe("Xy", cf) - Hoehe("Xy", tf)) / 2;
    zeichneText(links, m_vertical + g, m_konverter.FormatParameters(title), tf,
                platform::TextAlign::Left);
}

bool IOutput::IstXmlTabellenText(std::string_view text)
{
    return text.size() >= kXmlTabelleMinLaenge && text.starts_with("<?");
}

int TOutput::XmlTabelle(int ALinks, int ATitleFont, int AMitte, int AHeaderFont, int AContentFont,
                        int AContentFont2, int ARechts, std::string_view ATable, int p, int b,
                        int abZeile, int bisZeile)
{
    if (!IstXmlTabellenText(ATable))
        return 0;
    TXmlTabelle tabelle;
    tabelle.SetXML(ATable);
    tabelle.Berechnen(*this, ALinks, ATitleFont, AMitte, AHeaderFont, AContentFont, ARechts,
                      AContentFont2);
    // A table whose words cannot all stand whole steps its header and content fonts down a
    // point at a time, a few steps at most, rather than break them inside.
    const int inhalt2 = AContentFont2 == -1 ? AContentFont : AContentFont2;
    for (int schritt = 1; schritt <= kTabelleMaxSchritte && !tabelle.Layout().WorteGanz;
         ++schritt) {
        const int kopf = kleinereSchrift(AHeaderFont, schritt);
        const int inhalt = kleinereSchrift(AContentFont, schritt);
        const int folge = kleinereSchrift(inhalt2, schritt);
        if (kopf < 0 || inhalt < 0 || folge < 0)
            break;
        // Measured afresh: the widths of the larger fonts would stand as minimums.
        tabelle.Layout().Leeren();
        tabelle.Berechnen(*this, ALinks, ATitleFont, AMitte, kopf, inhalt, ARechts, folge);
    }
    return tabelle.Drucken(*this, ALinks, p, b, abZeile, bisZeile);
}

int TOutput::kleinereSchrift(int font, int punkte)
{
    if (!m_fonts.IstFont(font))
        return -1;
    TFontInfo info = m_fonts.GetFont(font);
    if (info.Size - punkte < kTabelleMinPunkte)
        return -1;
    info.Ident = "table font " + std::to_string(font) + " at " + std::to_string(info.Size) +
                 " less " + std::to_string(punkte);
    info.Size -= punkte;
    return m_fonts.FindFont(info);
}

bool TOutput::multilineAusgabe(int links, int tf, int mitte, int cf, int rechts, bool center,
                               bool zeichnen)
{
    LayoutError = false;
    if (m_input.empty())
        return false;
    // Table texts belong to the XML table printer, not to the line breaker.
    if (IstXmlTabellenText(m_input)) {
        XmlTabelle(links, tf, mitte, cf, cf, cf, rechts, m_input, NoPen, TranspBrush, -1, -1);
        return false;
    }
    m_input = m_konverter.FormatParameters(m_input);
    Ueberschrift();
    noteText();
    const int avail = rechts - mitte;
    if (avail < 0 || !m_canvas || !m_fonts.IstFont(cf)) {
        TitleLeft(links, tf, mitte, cf);
        return false;
    }
    // Beside the text float the lines depend on where the text stands: those are measured
    // and broken afresh every time, as is every text while the reuse is off.
    const bool wiederverwendbar = m_lineBreakReuse && !m_textFloat;
    const platform::FontDesc font = m_fonts.FontDesc(cf);
    const BrokenLines::Key key{font, avail, m_folgeEinzug, m_mindestZeilenabstand, m_input};
    const BrokenText* gebrochen = wiederverwendbar ? m_brokenLines->find(key) : nullptr;
    // A text to be drawn is measured with the canvas's shaping of it, from which it or its
    // lines are drawn; lines read back come with the shaping kept with them, if any.
    std::shared_ptr<const platform::ShapedText> shaped =
        gebrochen != nullptr ? gebrochen->shaped : nullptr;
    platform::TextExtent extent;
    if (gebrochen == nullptr && zeichnen) {
        selectFont(cf);
        platform::ShapedText measured = m_canvas->shapeText(m_input);
        extent = measured.takeExtent();
        zeichenPruefen(extent.unknownCharacter, cf);
        shaped = std::make_shared<const platform::ShapedText>(std::move(measured));
        extent.height = spacedHeight(extent.height, m_mindestZeilenabstand, font.height);
    } else if (gebrochen == nullptr) {
        extent = messen(m_input, cf);
    }
    const int lineHeight = gebrochen != nullptr ? gebrochen->lineHeight : extent.height;
    const int titelEinzug = floatEinzug(links, m_vertical, lineHeight);
    const int titelOben = m_vertical;
    TitleLeft(links + titelEinzug, tf, mitte + titelEinzug, cf);
    if (zeichnen && m_vertical != titelOben)
        m_lastLineTop = titelOben;

    const int leerzeile = rundeGerade(m_pixelsPerMmY);
    const bool drucken = zeichnen && Zeichnen();
    int block = -1;
    if (drucken && m_record != nullptr) {
        block = static_cast<int>(m_record->blocks.size());
        m_record->blocks.push_back({m_textRole, m_input, m_tabellenZelle});
    }
    BrokenText umbruch;
    if (gebrochen == nullptr) {
        const auto trennstrich = [&] { return messen(kTrennstrich, cf).width; };
        // Beside the text float each line is narrower by the float: the breaker asks for the
        // width of every line at the height it will stand at.
        int y = m_vertical;
        std::size_t gemessen = 0;
        const auto breiteDerZeile = [&](std::span<const Zeile> bisher) {
            for (; gemessen < bisher.size(); ++gemessen)
                y += bisher[gemessen].leer ? leerzeile : lineHeight;
            const int folge = bisher.empty() ? 0 : m_folgeEinzug;
            return std::max(avail - folge - floatEinzug(links, y, lineHeight), 1);
        };
        umbruch.lineHeight = lineHeight;
        umbruch.zeilen = m_textFloat || m_folgeEinzug > 0
                             ? zeilenUmbrechen(m_input, extent, breiteDerZeile, trennstrich)
                             : zeilenUmbrechen(m_input, extent, avail, trennstrich);
        // A text of one line is drawn as it was measured: its shaping serves the drawing. The
        // lines of a longer text are drawn from that shaping where the canvas can.
        const bool eineZeile = umbruch.zeilen.size() == 1 && !umbruch.zeilen[0].leer &&
                               !umbruch.zeilen[0].trennstrich && umbruch.zeilen[0].anfang == 0 &&
                               umbruch.zeilen[0].ende == m_input.size();
        if (!eineZeile && !m_lineGlyphReuse)
            shaped.reset();
        if (wiederverwendbar) {
            umbruch.shaped = shaped;
            m_brokenLines->keep(key, umbruch);
        }
    }
    const std::vector<Zeile>& zeilen = gebrochen != nullptr ? gebrochen->zeilen : umbruch.zeilen;
    for (const Zeile& zeile : zeilen) {
        if (zeile.leer) {
            VerticalSpace(leerzeile);
            continue;
        }
        if (zeichnen)
            m_lastLineTop = m_vertical;
        // Measuring alone (MultilineHoehe) shows nothing and cuts nothing.
        if (zeichnen && zeigen(m_vertical, m_vertical + lineHeight) && drucken) {
            const int einzug = floatEinzug(links, m_vertical, lineHeight) +
                               (&zeile == &zeilen.front() ? 0 : m_folgeEinzug);
            const int x = center ? mitte + einzug + (rechts - mitte - einzug - zeile.breite) / 2
                                 : mitte + einzug;
            std::string_view text =
                std::string_view(m_input).substr(zeile.anfang, zeile.ende - zeile.anfang);
            std::string getrennt;
            if (zeile.trennstrich) {
                getrennt = std::string(text) + std::string(kTrennstrich);
                text = getrennt;
            }
            aufzeichnen(x, m_vertical, text, cf, platform::TextAlign::Left, block);
            selectFont(cf);
            const bool whole = zeile.anfang == 0 && zeile.ende == m_input.size();
            if (shaped && !zeile.trennstrich && (m_lineGlyphReuse || whole))
                m_paragraphLine = ParagraphLine{shaped.get(), zeile.anfang, zeile.ende};
            TextAusgeben(x, m_vertical, text, platform::TextAlign::Left);
            m_paragraphLine.reset();
        }
        VerticalSpace(lineHeight);
    }
    return true;
}

bool TOutput::MultilineLeft(int links, int tf, int mitte, int cf, int rechts, bool ACenter)
{
    if (m_input.empty())
        noteEmptyField();
    return multilineAusgabe(links, tf, mitte, cf, rechts, ACenter, true);
}

bool TOutput::MultilineLeft(int links, int tf, int mitte, int cf, int rechts,
                            std::string_view AInput, int ASpace)
{
    m_input = std::string(AInput);
    if (m_input.empty())
        noteEmptyField();
    if (!multilineAusgabe(links, tf, mitte, cf, rechts, false, true))
        return false;
    VerticalSpace(ASpace);
    return true;
}

bool TOutput::MultilineHanging(int links, int folgend, int font, int rechts, std::string_view text)
{
    m_input = std::string(text);
    m_folgeEinzug = std::max(folgend - links, 0);
    const bool gedruckt = multilineAusgabe(links, font, links, font, rechts, false, true);
    m_folgeEinzug = 0;
    return gedruckt;
}

bool TOutput::MultilineHoehe(std::string_view s, int ALeft, int AFont, int ARight)
{
    m_input = std::string(s);
    return multilineAusgabe(ALeft, AFont, ALeft, AFont, ARight, false, false);
}

} // namespace layout
