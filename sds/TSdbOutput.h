#pragma once

#include "core/Globals.h"
#include "core/Result.h"
#include "layout/TOutputInstructionsBlatt.h"
#include "sds/PageBackground.h"
#include "sds/SdbClass.h"
#include "sds/SdbOrderTable.h"
#include "sds/SdbSettings.h"
#include "sds/SdbSprachZustand.h"
#include "sds/SheetSwitches.h"
#include "sds/TSdbPar.h"

#include <chrono>
#include <memory>
#include <optional>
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

    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void TitelAktualisieren() override;
    // The record given here is the sheet's main record: the first print language, whose
    // format code the sheet keeps for every further language.
    void SetDatenAnschrift(Datensatz AKundenDatensatz,
                           const productdata::TAnschriftDatensatz* AKundenAnschrift) override;
    // Refreshes colours on every page and switches to the print language of the page's first
    // paragraph. On the first page of a pass it prepares the sheet: print locale, transport
    // parameters, customer page layout, the switches the printers test, the paragraph order
    // of every print language with its national block, the degree units and, in the layout
    // pass, the header data and the measured XML tables.
    void DoInit(layout::IOutput& Sender) override;

    // The format's own printer of paragraph kinds: prints the kind at Paragraph and answers the
    // next number, or sets Paragraph to -1 when the format has nothing of its own for it.
    virtual void LandParagraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph);
    // Copies the format's order table into SdbPars (the national block is built afterwards).
    // The base takes SdbParsGhs whatever the code; the format classes take the table of the
    // sheet's code when it is one of theirs and their own table otherwise.
    virtual core::Status ParagraphFolgeLaden();
    // The heading text of a paragraph kind in this format; ATitel is changed only for the kinds
    // whose heading the format words its own way.
    virtual void ParagraphTitel(TSdbPar AKind, std::string& ATitel) const;
    // The engine's body callback: one paragraph per call, -1 at the end of the sheet. A kind
    // that no printer knows prints nothing, is logged at verbose level and the sheet goes on.
    virtual void DatenblattBody(layout::IOutput& Sender, core::TParagraph& Paragraph);
    // The chapter band text of section 1 to 16 in this format.
    virtual std::string KapitelText(int AAbschnitt) const;
    // The page on which the annex of the active print language begins the exposure scenario
    // with key AKey, as the last layout pass found it; 0 for a sheet without an annex (only
    // the EU family prints one) and before the annex was laid out.
    virtual int ExpoSzenarioSeite(int AKey) const;

    // The label of an EC number: "List number:" for numbers from 6 to 9 on records edited
    // from 1 March 2020, "EC-number:" otherwise (an empty number included).
    std::string EgNummerTitel(std::string_view AEgNummer);
    // The UN number text of one transport mode: inland waterways ("ADN") write numbers from
    // 9000 as "ID"; "MX", "CL" and "ANTT" write the print language's word for UN; every other
    // mode and a text without a four-digit number after "UN " stay as they are.
    std::string UnNummerAnpassen(std::string AUnNummer, std::string_view AModus) const;
    // A value line "name = value" under the pending label; nothing for an empty name.
    void WertZeileDrucken(const std::string& AName, const std::string& AWert);

    // The common printers of sections 1-8 (kinds 0-100), of sections 9-14 with the label
    // elements and the opening of section 15 (kinds 101-194) and of sections 15 and 16 with
    // the annexes (kinds 195-315). Each prints the kind at Paragraph and answers the next
    // number, or sets Paragraph to -1 for a kind outside its range or one it does not print.
    void DatenblattTeil1(layout::IOutput& Sender, core::TParagraph& Paragraph);
    void DatenblattTeil2(layout::IOutput& Sender, core::TParagraph& Paragraph);
    void DatenblattTeil3(layout::IOutput& Sender, core::TParagraph& Paragraph);

    void DatenblattHeader(layout::IOutput& Sender);
    void DatenblattChapter(layout::IOutput& Sender);
    void DatenblattSection(layout::IOutput& Sender);
    void DatenblattFooter(layout::IOutput& Sender);

    SdbClass SheetClass() const { return m_sheetClass; }
    // The paragraph order of the current print language; empty until loaded or when loading
    // failed. The printers' paragraph numbers index it.
    const TSdbPars& SdbPars() const { return m_sdbPars; }
    // How many print languages the sheet lays out: the main one and each further one that
    // LocaleWechseln loaded, at most MaxLocaleAnzahl. Each begins on a new page.
    std::size_t SprachAnzahl() const { return m_sprachen.size(); }
    // Why the paragraph order could not be loaded; empty when it could.
    const std::string& LadeFehler() const { return m_ladeFehler; }
    // The print language being printed: 0 for the main one, then in the order of SprachAnzahl.
    std::size_t AktiveSprache() const { return m_aktiveSprache; }

    // --- conventions the paragraph printers share ---------------------------------------
    // The record being printed; only valid while a sheet is laid out.
    const productdata::TKundenStammdaten& KundenDaten() const { return *Daten(); }
    // Phrase i in the print language.
    std::string Phrase(int i) const { return phrase(i); }
    // The sheet options as read at the start of the current page.
    const SdbSettings& Optionen() const { return m_optionen; }
    // Whether the setting Magic holds the letter (case-sensitive).
    bool Magic(char ABuchstabe) const;
    // Whether the record was edited on or after the day.
    bool BearbeitetAb(std::chrono::year_month_day ATag);
    // The sheet's format code: the record's, unless the format's loader switched it for this
    // sheet (the cached record itself is never changed). Printers test this one, never the
    // record's field.
    char SdbTyp() const { return m_sdbTyp != '\0' ? m_sdbTyp : KundenDaten().SdbTyp; }
    // Whether the sheet's format code is one of ACodes.
    bool FormatIn(std::string_view ACodes) const;
    // The main country is the first entry of IsoLaender; the first main country the first
    // entry of IsoLaenderKurz; a main country any entry of IsoLaenderKurz. Each test fails
    // for an empty list.
    bool HauptlandIst(std::string_view ALand) const;
    bool ErstesHauptlandIst(std::string_view ALand) const;
    bool EinHauptlandIst(std::string_view ALand) const;
    // The chapter phrases of one section by the main country; 0 means the row does not apply.
    struct LandKapitel {
        int ar;       // main country "AR"
        int jp;       // main country "JP"
        int neu;      // "AU", "ZA" and "NZ" from their dates, and formats 'C' and 'a'
        int za;       // "ZA" from 1 December 2023 or Magic "z"
        int sonst;    // every other case
    };
    // The chapter text of a section that the formats word by the main country.
    std::string KapitelNachHauptland(const LandKapitel& APhrasen);
    // The label of the next text; an empty text clears it.
    void Label(const std::string& AText);
    // How a field line deviates from the standard one; -1 keeps the standard.
    struct FeldStil {
        int labelFont = -1;   // FontFeld
        int inhaltFont = -1;  // FontInhalt
        int inhaltAb = -1;    // tab50; tabLinks for the full width
        int abstand = 0;      // pixels moved down after a text that printed
    };
    // One value: the pending label in the label column, the text word-wrapped in the content
    // column. An empty text lays out nothing and leaves the label pending.
    void FeldZeile(std::string_view AText, const FeldStil& AStil);
    void FeldZeile(std::string_view AText) { FeldZeile(AText, FeldStil{}); }
    // Paragraph spacing: one field line, or millimetres rounded to whole pixels.
    void AbstandFeld();
    void AbstandMm(double AMm);
    // Moves the cursor down by millimetres.
    void RunterMm(double AMm);
    // Whether the current pass is the layout pass.
    bool LayoutDurchlauf() const;
    // The position in SdbPars of the paragraph being printed.
    core::TParagraph CurrentParagraph() const { return m_currentParagraph; }

    // The colours, header fonts and switches the printers share.
    SheetSwitches& Switches() { return m_switches; }
    const SheetSwitches& Switches() const { return m_switches; }
    // The measured tables and the table bookkeeping of the print language being printed.
    SdbSprachZustand& Tabellen();

protected:
    // What precedes the main body of each print language (the title page of the Russian sheets;
    // the base has none). VorspannUmfang: how many paragraph numbers it takes for the record, 0
    // for none. VorspannDrucken: prints front paragraph AVorspannPar (from 0). The main body
    // starts on a page of its own after the last one.
    virtual core::TParagraph VorspannUmfang(const productdata::TKundenStammdaten& AKundenDaten) const;
    virtual void VorspannDrucken(layout::IOutput& Sender, core::TParagraph AVorspannPar);
    // What follows the main body of each print language (the EU family's annex of exposure
    // scenarios; the base has none). AnhangUmfang: how many paragraph numbers the annex of the
    // record takes, 0 for no annex. HauptteilDrucken: whether the active language prints its
    // main body; without it the language's pages start with the annex. AnhangDrucken: prints
    // annex paragraph AAnhangPar (from 0) and answers the next one, or -1 after the last.
    virtual core::TParagraph AnhangUmfang(const productdata::TKundenStammdaten& AKundenDaten) const;
    virtual bool HauptteilDrucken() const;
    virtual void AnhangDrucken(layout::IOutput& Sender, core::TParagraph& AAnhangPar);

    // The loader of the format classes: the table of the sheet's code when the class lays it
    // out, otherwise the class's own table, whose code then becomes the sheet's (logged). The
    // engine forces empty section headings for every class but the GHS and American ones.
    core::Status eigeneOrdnungLaden();
    // The sheet's format code; the cached record keeps its own.
    void SetSdbTyp(char ASdbTyp) { m_sdbTyp = ASdbTyp; }
    // A setting of "Taviro Options"; the default without settings.
    std::string option(std::string_view key, std::string_view defaultValue) const;
    int intOption(std::string_view key, int defaultValue) const;
    int mm(double millimetres) const;

private:
    // Opens the chapter that starts at Paragraph, if one does.
    void kapitelOeffnen(core::TParagraph Paragraph);
    // Under a chapter band or section heading the record had no text for: the catalogue's "not
    // applicable" in section 14, where a product that is no dangerous good or not carried in
    // bulk leaves modes and rules without an entry, else its "No data available"; both in the
    // print language of the page.
    void textloserAbschnitt();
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
    PageBackground m_pageBackground;

    // Prints the kind at Paragraph of the current language's order through the format's own
    // printer or a common one; Paragraph becomes the next number of that order.
    void paragraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph);
    // The end of language ASprache: on to the first page of the next one, or the sheet's end.
    void sprachEnde(layout::IOutput& Sender, core::TParagraph& Paragraph, std::size_t ASprache);
    // Prints front paragraph AVorspannPar of language ASprache; Paragraph becomes the
    // document-wide number of the next one, after the last one that of the main body's first.
    void vorspannDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph, std::size_t ASprache,
                         core::TParagraph AVorspannPar);
    // Prints annex paragraph AAnhangPar of language ASprache; Paragraph becomes the
    // document-wide number of the next one, or goes on past the language's end.
    void anhangDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph, std::size_t ASprache,
                       core::TParagraph AAnhangPar);
    // Runs the common printer of the kind at Paragraph when the kind lies in AErster-ALetzter.
    void teilDrucken(core::TParagraph& Paragraph, TSdbPar AErster, TSdbPar ALetzter);

    // The set-up steps of the first page of a pass.
    void druckLocaleSichern();
    void transportParamsSetzen();
    void seitenlayoutSetzen(layout::IOutput& AOut);
    void schalterSetzen();
    void gradEinheitenSetzen(layout::IOutput& AOut);
    void xmlTabellenMessen(layout::IOutput& AOut);
    // Loads the order of the main record and builds every print language's order from it, in
    // the sheet's first pass; later passes keep them (see m_reihenfolgenBasis).
    void reihenfolgenLaden();

    // One print language of the sheet: its record, its order (the sheet's table with the
    // national block of the record's countries), the document-wide number of its first
    // paragraph, how many front paragraphs precede its main body, the number of its first annex
    // paragraph counted from the main body, and the row bookkeeping its tables recorded in the
    // layout pass.
    struct Sprache {
        Datensatz daten;
        TSdbPars pars;
        core::TParagraph anfang = 0;
        core::TParagraph vorspann = 0;
        core::TParagraph anhang = 0;
        core::TParagraph anhangUmfang = 0;
        // On the heap: the measured tables stay where they are while the list grows.
        std::unique_ptr<SdbSprachZustand> zustand = std::make_unique<SdbSprachZustand>();
    };
    // Whether the further language's record lays out in the main language's standard fonts;
    // the engine lays a document out in one set of them.
    bool gleicheSchriften(const Datensatz& AWeiterer);
    // The language whose paragraphs include the document-wide number APar.
    std::size_t spracheVon(core::TParagraph APar) const;
    // Makes language AIndex the current one: its record, print locale, order and tables.
    void spracheAktivieren(std::size_t AIndex);

    SdbSettings m_optionen;
    SheetSwitches m_switches;
    char m_sdbTyp = '\0';
    SdbClass m_sheetClass;
    const SdbOrderTable* m_ordnung = nullptr;
    // What the languages' orders were built from besides the main record and the engine: the
    // sheet options and the further records. Empty until they are built for the current main
    // record and engine; later passes keep the orders while both stay the same.
    struct OrderBasis {
        SdbSettings optionen;
        std::vector<Datensatz> weitere;
        bool operator==(const OrderBasis&) const = default;
    };
    std::optional<OrderBasis> m_reihenfolgenBasis;
    TSdbPars m_sdbPars;
    std::string m_ladeFehler;
    std::vector<int> m_kapitelAnfaenge;
    Datensatz m_hauptDatensatz;
    std::vector<Sprache> m_sprachen;
    std::size_t m_aktiveSprache = 0;
    // The bookkeeping printers see while the sheet has no language (its order failed to load).
    SdbSprachZustand m_ohneSprache;
    core::TParagraph m_currentParagraph = 0;
    // The language the sheet ended in: the sheet goes back to its main language at once, while
    // the footer of its last page still belongs to this one.
    std::size_t m_schlussSprache = 0;
};

} // namespace sds
