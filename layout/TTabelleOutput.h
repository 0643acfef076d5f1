#pragma once

#include "layout/TOutputInstructionsBlatt.h"
#include "layout/TXmlTabelle.h"

#include "core/Globals.h"

#include <map>
#include <string>

namespace layout {

// A document of one XML table text under a heading block: heading, product line, the
// language and the date of print at the right, an opening and a closing sentence, then the
// table over as many pages as it needs. The layout pass records where each page's rows end,
// so the print pass gives every page exactly the rows the layout found for it.
class TTabelleOutput : public TOutputInstructionsBlatt {
public:
    explicit TTabelleOutput(core::IniSettings* settings);

    // Binds the engine's events to this document and sets its orientation (landscape).
    void SetAusgabe(IOutput* AAusgabe) override;
    // The title names the heading and the product with its locale ("Ingredient datasheet
    // NC-2001 (en-GB)"), so the files of a run over many products are told apart by name.
    void TitelAktualisieren() override;
    void DoHeader(IOutput& Sender);
    void DoBody(IOutput& Sender, core::TParagraph& Paragraph);

    const std::string& Ueberschrift() const { return m_ueberschrift; }
    // The heading; it also begins the document's title.
    void SetUeberschrift(const std::string& value);

    std::string UeberschriftUntertitel;
    std::string Produkt;
    std::string ProduktUntertitel;
    std::string Startsatz;
    std::string TabellendatenTitel;
    std::string Tabellendaten;
    std::string SchlusssatzTitel;
    std::string Schlusssatz;
    // The engine font of the table rows; -1 until the layout takes the engine's field font
    // when tableInFieldFont is set, else its content font. The fill functions of the table
    // documents run before the document meets its engine, so they choose by the flag.
    int FontTabelle = -1;
    bool tableInFieldFont = false;

    // The settings the document reads its options from (may be null).
    core::IniSettings* Einstellungen() const { return settings(); }

    // For each page's first row, the row the next page starts with.
    const std::map<int, int>& Tabellenindex() const { return m_tabellenindex; }

private:
    void tabelleDrucken(IOutput& out, core::TParagraph& Paragraph);

    std::string m_ueberschrift;
    std::map<int, int> m_tabellenindex;
    TXmlTabelle m_tabelle;
};

} // namespace layout
