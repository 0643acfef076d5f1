#pragma once

#include "layout/TOutputInstructionsBlatt.h"

#include <vector>

namespace documents {

// The safety information sheet of one product on two pages: part A, the emergency information
// (hazard symbols and statements, reactivity and fire, first aid), and from a new page part B,
// the handling information (protective measures with the mandatory and prohibition signs,
// exposure limits, storage, accidental release and the QR code of the product's online
// information). The whole is fitted on two pages by shrinking its fonts.
class TSichInfoOutput : public layout::TOutputInstructionsBlatt {
public:
    explicit TSichInfoOutput(core::IniSettings* settings);

    void TitelAktualisieren() override;
    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;

    void DoHeader(layout::IOutput& Sender);
    void DoChapter(layout::IOutput& Sender);
    void DoSection(layout::IOutput& Sender);
    void DoBody(layout::IOutput& Sender, core::TParagraph& Para);
    // One sign of the sign row when shown: the row wraps at the right margin.
    void SymbolZeichnen(bool AGezeigt, int ABild);

private:
    int mmX(double mm) const;
    int mmY(double mm) const;
    // A titled line: the title at tabLinks, the text from tab50; false when the text is empty.
    bool zeile(const std::string& ATitel, const std::string& AText);
    // An untitled line across the whole width.
    bool volleZeile(const std::string& AText);
    void ueberschriften(const std::string& AKapitel, const std::string& AAbschnitt);
    // "No data available" under the section heading when nothing was printed below it.
    void leerenAbschnittFuellen();

    void notfall();
    void notrufnummer();
    static std::vector<productdata::TKundenKennzeichnung>
    gefahrenhinweise(const std::vector<productdata::TKundenKennzeichnung>& AListe);
    void reaktivitaet();
    void ersteHilfe();
    void schutzmassnahmen();
    void grenzwerte();
    void lagerung();
    void freisetzung();
    void qrCode();

    int coloroffset = 0;
    // Page and height right below the last section heading.
    int m_abschnittSeite = 0;
    int m_abschnittEnde = 0;
    platform::DevRect re{};
};

} // namespace documents
