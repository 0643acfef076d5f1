#include "layout/TTabelleOutput.h"

#include "layout/IOutput.h"
#include "layout/Rundung.h"

#include "core/Logging.h"

#include <algorithm>
#include <cmath>

namespace layout {

TTabelleOutput::TTabelleOutput(core::IniSettings* settings) : TOutputInstructionsBlatt(settings)
{
    OptionenVorhanden = false;
    SetOrientierung(TPrinterOrientation::poLandscape);
}

void TTabelleOutput::SetUeberschrift(const std::string& value)
{
    m_ueberschrift = value;
    TitelAktualisieren();
}

void TTabelleOutput::TitelAktualisieren()
{
    m_titel = m_ueberschrift;
    if (Daten() != nullptr) {
        const std::string produkt = Kennung() + " (" + Land() + ")";
        m_titel = m_titel.empty() ? produkt : m_titel + " " + produkt;
    }
    TOutputInstructionsBlatt::TitelAktualisieren();
}

void TTabelleOutput::SetAusgabe(IOutput* AAusgabe)
{
    TOutputInstructionsBlatt::SetAusgabe(AAusgabe);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnInit([this](IOutput& sender) { DoInit(sender); });
    AAusgabe->SetOnHeader([this](IOutput& sender) { DoHeader(sender); });
    AAusgabe->SetOnChapter(nullptr);
    AAusgabe->SetOnSection(nullptr);
    AAusgabe->SetOnBody([this](IOutput& sender, core::TParagraph& par) { DoBody(sender, par); });
    AAusgabe->SetOnFooter([this](IOutput& sender) { DoFooter(sender); });
    if (AAusgabe->Orientierung() != Orientierung())
        AAusgabe->SetOrientierung(Orientierung());
}

void TTabelleOutput::DoHeader(IOutput&)
{
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    const TabPositionen& tabs = out->Tabs();
    const int feld = out->FontFeld();
    const int mm = rundeGerade(out->RealPixelsPerMmY());
    std::string sprachLabel;
    std::string sprachText;
    if (Daten() != nullptr) {
        sprachLabel = phrase(1204) + ":";
        sprachText = Daten()->LandLang();
    }
    const std::string datumLabel = phrase(722);
    const std::string datumText = out->MyDatenKonverter().DatumFormatieren(today());
    const int breite = std::max(out->Breite(datumLabel + datumText, feld),
                                out->Breite(sprachLabel + sprachText, feld));
    const int x =
        tabs.tabRechts - static_cast<int>(std::lround(breite + 2 * out->RealPixelsPerMmX()));

    out->MultilineLeft(tabs.tabLinks, out->FontKapitel(), tabs.tabLinks, out->FontKapitel(), x - mm,
                       m_ueberschrift, 0);
    out->MultilineLeft(tabs.tabLinks, feld, tabs.tabLinks, feld, x - mm, UeberschriftUntertitel, 0);
    out->VerticalSpace(out->FeldHeight());
    out->MultilineLeft(tabs.tabLinks, out->FontKapitel(), tabs.tabLinks, out->FontKapitel(),
                       tabs.tabRechts, Produkt, 0);
    out->MultilineLeft(tabs.tabLinks, feld, tabs.tabLinks, feld, tabs.tabRechts, ProduktUntertitel,
                       0);

    out->VerticalSpace(-2 * out->FeldHeight());
    out->TextLeft(x, sprachLabel, feld);
    out->TextRight(tabs.tabRechts, sprachText, feld);
    out->VerticalSpace(out->FeldHeight());
    out->TextLeft(x, datumLabel, feld);
    out->TextRight(tabs.tabRechts, datumText, feld);
    out->VerticalSpace(out->FeldHeight());

    out->VerticalSpace(mm);
    platform::DevRect linie{tabs.tabLinks, out->Vertical(), tabs.tabRechts, out->Vertical()};
    out->Linie(linie, IOutput::BlattPen);
    out->VerticalSpace(2 * mm);
}

void TTabelleOutput::DoBody(IOutput&, core::TParagraph& Paragraph)
{
    IOutput* out = Ausgabe();
    if (out == nullptr) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    if (Paragraph != 0) {
        tabelleDrucken(*out, Paragraph);
        return;
    }
    const TabPositionen& tabs = out->Tabs();
    out->MultilineLeft(tabs.tabLinks, out->FontAbschnitt(), tabs.tabLinks, out->FontAbschnitt(),
                       tabs.tabRechts, Startsatz, 0);
    out->SetTitle(SchlusssatzTitel);
    out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks, out->FontInhalt(),
                       tabs.tabRechts, Schlusssatz, 0);
    out->SetSpace(out->InhaltHeight());
    Paragraph = 1;
}

// The layout pass prints each page's rows as far as the page allows and records where the next
// page starts; the print pass prints exactly those rows again. Only the layout pass writes the
// index, so drawing a page twice gives it the same rows both times.
void TTabelleOutput::tabelleDrucken(IOutput& out, core::TParagraph& Paragraph)
{
    const int p = Paragraph;
    const bool layoutLauf = out.Layout() == TLayout::lyTesting;
    const TabPositionen& tabs = out.Tabs();
    if (layoutLauf) {
        if (p == 1) {
            if (FontTabelle == -1)
                FontTabelle = tableInFieldFont ? out.FontFeld() : out.FontInhalt();
            m_tabelle.SetXML(Tabellendaten);
            m_tabelle.Berechnen(out, tabs.tabLinks, out.FontFeld(), tabs.tabLinks, FontTabelle,
                                FontTabelle, tabs.tabRechts);
            m_tabellenindex.clear();
        }
        m_tabellenindex[p] = -1;
    }
    out.SetTitle(TabellendatenTitel);
    const auto gespeichert = m_tabellenindex.find(p);
    const int bis = gespeichert != m_tabellenindex.end() ? gespeichert->second : -1;
    const int naechste =
        m_tabelle.Drucken(out, tabs.tabLinks, IOutput::NoPen, IOutput::TranspBrush, p, bis);
    if (layoutLauf)
        m_tabellenindex[p] = naechste;
    if (naechste > p) {
        // The table printer notices a full page after the row that crossed the footer and
        // leaves that row to the next page. The rows it keeps for this page all end above the
        // footer, so the page counts as full, not as overflowed: an overflow would move the
        // whole table to the next page and leave this one without rows.
        if (layoutLauf && out.Vertical() > out.FooterTop())
            out.SetVertical(out.FooterTop());
        Paragraph = naechste;
        return;
    }
    core::logEntry(core::TMessageId::msgDebug,
                   "Abbruch bei " + std::to_string(p) +
                       " wegen XmlTabelleDrucken = " + std::to_string(naechste));
    Paragraph = core::kKeinParagraph;
}

} // namespace layout
