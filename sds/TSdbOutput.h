#pragma once

#include "core/Globals.h"
#include "core/Result.h"
#include "layout/TOutputInstructionsBlatt.h"
#include "platform/canvas/CanvasTypes.h"
#include "sds/SdbClass.h"
#include "sds/TSdbPar.h"

#include <string>
#include <string_view>
#include <vector>

namespace sds {

// The base of every safety data sheet format. Attached to an engine it lays out the sheet's
// paragraph order one kind per body call, opens the sixteen chapters in turn, and draws the page
// frame: the header with title, product name, dates and logo, the chapter bands, the section
// headings and the footer. The product record is the cache's and is never changed: a renderer
// that rewrites a text works on its own copy.
class TSdbOutput : public layout::TOutputInstructionsBlatt {
public:
    explicit TSdbOutput(core::IniSettings* settings, SdbClass sheetClass = SdbClass::TSdbOutput);
    ~TSdbOutput() override;

    void SetAusgabe(layout::TOutput* AAusgabe) override;
    void TitelAktualisieren() override;
    // Resets the chapter count and, on the first page of a pass, loads the paragraph order.
    void DoInit(layout::TGenericOutput& Sender) override;

    // The format's own printer of paragraph kinds: prints the kind at Paragraph and answers the
    // next number, or sets Paragraph to -1 when the format has nothing of its own for it.
    virtual void LandParagraphDrucken(layout::TGenericOutput& Sender, core::TParagraph& Paragraph);
    // Loads SdbPars for the record's format and countries; fails for a record without a usable
    // format code.
    virtual core::Status ParagraphFolgeLaden();
    // The heading text of a paragraph kind in this format; ATitel is changed only for the kinds
    // whose heading the format words its own way.
    virtual void ParagraphTitel(TSdbPar AKind, std::string& ATitel) const;
    // The engine's body callback: one paragraph per call, -1 at the end of the sheet. A kind
    // that no printer knows prints nothing, is logged at verbose level and the sheet goes on.
    virtual void DatenblattBody(layout::TGenericOutput& Sender, core::TParagraph& Paragraph);
    // The chapter band text of section 1 to 16 in this format.
    virtual std::string KapitelText(int AAbschnitt) const;

    // The label of an EC number: "List number:" for numbers from 6 to 9 on records edited
    // from 1 March 2020, "EC-number:" otherwise (an empty number included).
    std::string EgNummerTitel(std::string_view AEgNummer);
    // The UN number text of one transport mode: inland waterways ("ADN") write numbers from
    // 9000 as "ID"; "MX", "CL" and "ANTT" write the print language's word for UN; every other
    // mode and a text without a four-digit number after "UN " stay as they are.
    std::string UnNummerAnpassen(std::string AUnNummer, std::string_view AModus) const;

    void DatenblattHeader(layout::TGenericOutput& Sender);
    void DatenblattChapter(layout::TGenericOutput& Sender);
    void DatenblattSection(layout::TGenericOutput& Sender);
    void DatenblattFooter(layout::TGenericOutput& Sender);

    SdbClass SheetClass() const { return m_sheetClass; }
    // The sheet's paragraph order; empty until loaded or when loading failed.
    const TSdbPars& SdbPars() const { return m_sdbPars; }
    // Why the paragraph order could not be loaded; empty when it could.
    const std::string& LadeFehler() const { return m_ladeFehler; }

    std::string Titelzusatz;
    std::string SectionIntro;
    bool Lagerungsabschnitt = false;

    platform::Colorref KopfVgFarbe = 0x000000;
    platform::Colorref TitelVgFarbe = 0x000000;
    platform::Colorref KapitelHgFarbe = 0xFFFFFF;
    platform::Colorref KapitelRahmenFarbe = 0x000000;
    platform::Colorref KapitelVgFarbe = 0x000000;
    platform::Colorref AbschnittVgFarbe = 0x000000;
    int FontHeader = -1;
    int FontTitel = -1;

protected:
    // A setting of "Taviro Options"; the default without settings.
    std::string option(std::string_view key, std::string_view defaultValue) const;
    int intOption(std::string_view key, int defaultValue) const;
    int mm(double millimetres) const;

private:
    // Opens the chapter that starts at Paragraph, if one does.
    void kapitelOeffnen(core::TParagraph Paragraph);
    // A field pair of the header: label and value; an empty label is no pair.
    struct KopfFeld {
        std::string label;
        std::string wert;
    };
    struct KopfFelder {
        KopfFeld datum, sprache, revision, seite, version, ersetzt;
    };
    KopfFelder kopfFelder(bool ATuerkisch);
    // The pair's label at x and its value ending at ARechts, on line y.
    void kopfFeldDrucken(const KopfFeld& AFeld, int x, int ARechts, int y);
    int kopfFeldBreite(const KopfFeld& AFeld);
    // The logo across the text width above everything else (logo layout 3).
    void logoObenDrucken();
    // A dark band above the header (Magic letter R).
    void dunklesBandDrucken();
    int titelBlockDrucken(int ALinks, int ARechts);
    void nameBlockDrucken(int ALinks, int ARechts, bool ATuerkisch, bool ATuerkeiZuerst);

    SdbClass m_sheetClass;
    TSdbPars m_sdbPars;
    std::string m_ladeFehler;
    std::vector<int> m_kapitelAnfaenge;
};

} // namespace sds
