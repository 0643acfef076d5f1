// Printing: the rows of a measured table, page by page.
#include "layout/TXmlTabelle.h"

#include "core/Logging.h"
#include "layout/IOutput.h"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {

int runden(float pixel)
{
    return static_cast<int>(std::lround(pixel));
}

int millimeterY(IOutput& out)
{
    return runden(out.GetRealPixelsPerMmY(1));
}

void regel(IOutput& out, const TXmlTabelleLayout& layout, int y, int pen)
{
    out.DrawLine(layout.TabelleLinks, y, layout.rechts, y, pen);
}

// With a frame the last 2 mm above the footer stay free for its bottom edge.
bool seiteVoll(IOutput& out, int rahmen)
{
    const double grenze = rahmen > 0 ? out.GetPageFooterPos() - 2.0 * out.GetRealPixelsPerMmY(1)
                                     : out.GetPageFooterPos();
    return out.GetVerticalPos() >= grenze;
}

// The measured width of a column; 0 for a column the layout does not have
// (a layout assigned from a table with fewer columns).
int spaltenbreite(const TXmlTabelleLayout& layout, int spalte)
{
    const auto c = static_cast<std::size_t>(spalte);
    return c < layout.br.size() ? layout.br[c] : 0;
}

// Marks the texts the output prints while it lives as table cells.
class TableCells {
public:
    explicit TableCells(IOutput& out) : m_out(out) { m_out.SetTableCells(true); }
    ~TableCells() { m_out.SetTableCells(false); }
    TableCells(const TableCells&) = delete;
    TableCells& operator=(const TableCells&) = delete;

private:
    IOutput& m_out;
};

void logSpaltenzahl(int row)
{
    core::logEntry(core::TMessageId::msgStop,
                   "Tabellen-Spaltenzahl in Zeile " + std::to_string(row) + " fehlerhaft!");
}

} // namespace

int TXmlTabelle::Drucken(IOutput& AOutput, int ALinks, int p, int b, int abZeile, int bisZeile)
{
    if (!m_istTabelle)
        return -1;
    TXmlTabelleLayout& layout = m_layout;
    const int verschiebung = ALinks - layout.links;
    layout.mitte += verschiebung;
    layout.rechts += verschiebung;
    layout.links = ALinks;

    if (layout.br.size() < static_cast<std::size_t>(m_colCount)) {
        core::logEntry(core::TMessageId::msgError, "xml table of " + std::to_string(m_colCount) +
                                                       " columns printed with a layout of " +
                                                       std::to_string(layout.br.size()) +
                                                       "; measure it first");
    }
    const int space = tabellenAttribut("space", 1);
    const int rahmen = m_rahmen;
    const bool seitenweise = abZeile > 0;
    int start = std::max(abZeile, 1);
    int letzte = bisZeile < 0 ? m_rowCount : bisZeile - 1;
    if (letzte < start) {
        if (letzte >= m_rowCount)
            return start;
        letzte = m_rowCount;
    }

    AOutput.Ueberschrift();
    int ergebnis = letzte + 1;
    druckeTitel(AOutput);
    const TableCells zellen(AOutput);

    const int mmY = millimeterY(AOutput);
    int rahmenOben = 0;
    if (rahmen > 0) {
        AOutput.VerticalSpace(mmY);
        rahmenOben = AOutput.GetVerticalPos();
        AOutput.VerticalSpace(mmY);
    }
    start = druckeKopfblock(AOutput, start, letzte, rahmen);
    if (rahmen == 1 && AOutput.GetVerticalPos() > rahmenOben) {
        regel(AOutput, layout, AOutput.GetVerticalPos(), p);
        AOutput.VerticalSpace(mmY);
    }

    letzte = std::min(letzte, m_rowCount);
    int letzterSatz = start;
    for (int zeile = start; zeile <= letzte; ++zeile) {
        if (druckeZeile(AOutput, zeile - 1, rahmen, space, rahmenOben, p))
            letzterSatz = zeile;
        if (!seitenweise || zeile == start || !seiteVoll(AOutput, rahmen))
            continue;
        // The interrupted record starts again on the next page. A record that
        // began at the start row does not fit on any page: it goes on with the
        // row that did not fit, so every call makes progress.
        ergebnis = letzterSatz;
        if (ergebnis <= start) {
            ergebnis = zeile;
            core::logEntry(core::TMessageId::msgWarning,
                           "Layoutfehler in Tabelle - möglicherweise fehlen Daten!");
        }
        AOutput.RequestNewPage();
        break;
    }

    if (ergebnis < start)
        return 0;
    if (rahmen > 0) {
        AOutput.VerticalSpace(mmY);
        AOutput.DrawRectangle(layout.TabelleLinks, rahmenOben, layout.rechts,
                              AOutput.GetVerticalPos(), p, b);
        AOutput.VerticalSpace(mmY);
    }
    return ergebnis;
}

void TXmlTabelle::druckeTitel(IOutput& AOutput)
{
    const std::string titel = AOutput.GetTitle();
    if (titel.empty())
        return;
    const TXmlTabelleLayout& layout = m_layout;
    AOutput.TextLeft(layout.links, titel, layout.tf);
    const int titelEnde =
        layout.links + AOutput.Breite(titel, layout.tf) + runden(AOutput.GetRealPixelsPerMmX(1));
    if (layout.TabelleLinks < titelEnde)
        AOutput.VerticalSpace(AOutput.Hoehe(titel, layout.tf));
    AOutput.SetTitle("");
}

// Prints the header rows that lead the table (passing over its minimum rows)
// and answers the start row moved past those of them it covered.
int TXmlTabelle::druckeKopfblock(IOutput& AOutput, int AStart, int ALetzte, int ARahmen)
{
    const int ende = std::min(ALetzte, m_rowCount);
    for (int zeile = 1; zeile <= ende; ++zeile) {
        const XmlTabelleZeilenart art = zeilenart(zeile - 1);
        if (art == XmlTabelleZeilenart::header)
            druckeKopfzeile(AOutput, zeile - 1, ARahmen);
        else if (art != XmlTabelleZeilenart::minimum)
            break;
        if (zeile == AStart)
            ++AStart;
    }
    return AStart;
}

// Header cells are taken column by column, without their colspan.
void TXmlTabelle::druckeKopfzeile(IOutput& AOutput, int ARow, int ARahmen)
{
    const TXmlTabelleLayout& layout = m_layout;
    int x = layout.TabelleLinks + (ARahmen > 0 ? runden(AOutput.GetRealPixelsPerMmX(1)) : 0);
    const int oben = AOutput.GetVerticalPos();
    int unten = oben;
    const int zellen = std::min(zellenzahl(ARow), m_colCount);
    if (zellen < m_colCount)
        logSpaltenzahl(ARow);
    for (int c = 0; c < zellen; ++c) {
        const int breite = spaltenbreite(layout, c);
        AOutput.SetVerticalPos(oben);
        // A header cell gets the whole measured width, as body cells do: narrowed by the
        // gap, the column's widest header word would no longer fit and break apart.
        AOutput.MultilineLeft(x, 0, x, layout.hf, x + breite, CellTextForIndex(c, ARow), 0);
        unten = std::max(unten, AOutput.GetVerticalPos());
        x += breite + layout.hspace;
    }
    AOutput.SetVerticalPos(unten);
}

bool TXmlTabelle::druckeZeile(IOutput& AOutput, int ARow, int ARahmen, int ASpace, int AFrameTop,
                              int APen)
{
    const TXmlTabelleLayout& layout = m_layout;
    int x = layout.TabelleLinks + (ARahmen > 0 ? runden(AOutput.GetRealPixelsPerMmX(1)) : 0);
    int oben = AOutput.GetVerticalPos();
    const XmlTabelleZeilenart art = zeilenart(ARow);
    const bool satzAnfang = !CellTextForIndex(0, ARow).empty();
    if (satzAnfang) {
        const int abstand = ASpace > 0 ? runden(AOutput.GetRealPixelsPerMmY(1) * ASpace) : 0;
        oben += abstand;
        if (ARahmen == 2 && AOutput.GetVerticalPos() > AFrameTop) {
            regel(AOutput, layout, oben, APen);
            oben += abstand;
        }
    }

    const int font = zeilenFont(art, !satzAnfang);
    const std::vector<XmlTabelleZelle> zellen = zellenDerZeile(ARow);
    if (static_cast<int>(zellen.size()) < m_colCount)
        logSpaltenzahl(ARow);
    int unten = oben;
    for (std::size_t c = 0; c < zellen.size(); ++c) {
        if (zellen[c].span == 0)
            continue;
        // A spanning cell covers the gaps between its columns too, so the cells
        // after it stay on their columns.
        int breite = (zellen[c].span - 1) * layout.hspace;
        for (int s = 0; s < zellen[c].span; ++s)
            breite += spaltenbreite(layout, static_cast<int>(c) + s);
        AOutput.SetVerticalPos(oben);
        AOutput.MultilineLeft(x, 0, x, font, x + breite, CellTextForIndex(zellen[c].index, ARow),
                              0);
        unten = std::max(unten, AOutput.GetVerticalPos());
        x += breite + layout.hspace;
    }
    AOutput.SetVerticalPos(unten);

    if (ARahmen == 1 && art == XmlTabelleZeilenart::header) {
        const int mmY = millimeterY(AOutput);
        AOutput.VerticalSpace(mmY);
        regel(AOutput, layout, AOutput.GetVerticalPos(), APen);
        AOutput.VerticalSpace(mmY);
    }
    return satzAnfang;
}

} // namespace layout
