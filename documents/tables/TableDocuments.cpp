/*
 * Fills a table output object with the texts of three kinds of table document taken from a
 * customer record: the worker protection category matrix, the regulatory status and the detergent
 * regulation sheets. Each public function sets the heading, the product line through
 * produktSetzen, the table data and the closing text, and then calls CalcLayout so that the layout
 * is built from the fields just set. Every phrase is loaded from the document's print catalogue
 * (DruckLocale), so the document has to be bound to its record first. A null print catalogue gives
 * empty texts. A detergent sheet takes its heading, subtitle and table field from kDetVoArten,
 * looked up by the requested kind.
 */
#include "documents/tables/TableDocuments.h"

#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/ProgramSettings.h"
#include "documents/DocumentPhrases.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TKundenDatensatz.h"

#include <iterator>
#include <string_view>

namespace documents {

namespace {

using Stammdaten = productdata::TKundenStammdaten;

// Line end used inside the manufacturer block and for the three line ends that close a detergent
// sheet.
constexpr std::string_view kCrLf = "\r\n";

// Phrase numbers in the print catalogue, loaded through druckPhrase.
constexpr int kPhraseArbeitsschutzkategorie = 73;
constexpr int kPhraseArbeitsschutzkategorieKlasse = 525;
constexpr int kPhraseInhaltsstoffe = 698;

// Heading, heading subtitle (the annex of the regulation) and table of each detergent sheet.
struct DetVoArt {
    TDetVoDatenblatt art;
    int ueberschrift;
    int untertitel;
    // Pointer to the record's member that holds this sheet's composition table; it is read with
    // daten.*tabelle.
    std::string Stammdaten::*tabelle;
};
constexpr DetVoArt kDetVoArten[] = {
    {TDetVoDatenblatt::detvoKennz, 697, 574, &Stammdaten::ZusammensetzungDetVoKennz},
    {TDetVoDatenblatt::detvoMed, 696, 575, &Stammdaten::ZusammensetzungDetVoMed},
    {TDetVoDatenblatt::detvoVerz, 699, 576, &Stammdaten::ZusammensetzungDetVoVerz},
};

// Searches the rows linearly. A value that matches no row falls back to the first row, so the
// labelling sheet is printed.
const DetVoArt& detVoArt(TDetVoDatenblatt art)
{
    for (const DetVoArt& eintrag : kDetVoArten) {
        if (eintrag.art == art)
            return eintrag;
    }
    return kDetVoArten[0];
}

// Returns an empty string when there is no catalogue, so a document without a print locale gets
// empty texts and no null pointer is dereferenced.
std::string text(const core::ILocaleRes* catalogue, int nummer)
{
    return catalogue != nullptr ? std::string(catalogue->LoadString(nummer)) : std::string();
}

std::string druckPhrase(const layout::TTabelleOutput& AInst, int nummer)
{
    return text(AInst.DruckLocale(), nummer);
}

std::string ersterStoffname(const Stammdaten& daten)
{
    // The product name is the first substance name; an empty list gives an empty product name.
    return daten.Stoffnamen.empty() ? std::string() : daten.Stoffnamen.front().Stoffname;
}

// Product name and, unless "NumberName" is -1, the identifier line under it.
void produktSetzen(layout::TTabelleOutput& AInst, const Stammdaten& daten)
{
    const core::ILocaleRes* sprache = AInst.DruckLocale();
    AInst.Produkt = ersterStoffname(daten);
    core::IniSettings* settings = AInst.Einstellungen();
    // Cleared first, so a subtitle from an earlier fill of the same object does not survive when
    // the line is left out.
    AInst.ProduktUntertitel.clear();
    // The identifier line is left out both when the setting is -1 and when there is no print
    // catalogue.
    if (core::readInteger(settings, core::setting::NumberName) != -1 && sprache != nullptr)
        AInst.ProduktUntertitel = sprache->LoadStringKennungLang() + " " + daten.Kennung;
}

// The postal address, then each contact line that is set, every line ended by CR LF.
std::string herstellerText(const layout::TTabelleOutput& AInst,
                           const productdata::TAnschriftDatensatz* AAnschrift)
{
    // With no address the closing text is empty, and the detergent sheet then ends in its three
    // line ends only.
    if (AAnschrift == nullptr)
        return std::string();
    const productdata::TAnschriftRecord& a = AAnschrift->AnschriftDaten();
    std::string text = AAnschrift->GanzeAnschrift();
    text += kCrLf;
    // The web address has label -1 and is printed on its own; each other contact is prefixed with
    // its print phrase and a space.
    const std::pair<const std::string*, int> kontakte[] = {
        {&a.Url, -1},
        {&a.Email, kPhraseEmail},
        {&a.Telefon, kPhraseTelefon},
        {&a.Telefax, kPhraseTelefax},
    };
    for (const auto& [wert, label] : kontakte) {
        if (wert->empty())
            continue;
        // The address already ends in CR LF, so this line end puts a blank line before the first
        // contact and then starts each further contact on its own line, as in address + CR LF + CR
        // LF + url.
        text += kCrLf;
        if (label != -1)
            text += druckPhrase(AInst, label) + " ";
        text += *wert;
    }
    return text;
}

} // namespace

void EinstufungsmatrixInitialisieren(layout::TTabelleOutput& AInst,
                                     const productdata::TKundenDatensatz& AKundenDatensatz)
{
    const Stammdaten& daten = AKundenDatensatz.KundenDaten();
    AInst.SetUeberschrift(druckPhrase(AInst, kPhraseArbeitsschutzkategorie));
    produktSetzen(AInst, daten);
    // The class line is the phrase, a space and the record's result, as in "Arbeitsschutzkategorie
    // Klasse" + " " + "3".
    AInst.Startsatz =
        druckPhrase(AInst, kPhraseArbeitsschutzkategorieKlasse) + " " + daten.GefahrTabelleErgebnis;
    AInst.FontTabelle = -1;
    AInst.tableInFieldFont = true;
    AInst.Tabellendaten = daten.GefahrTabelle;
    AInst.Schlusssatz = daten.GefahrTabelleHinweis;
    // Called last, because the layout depends on every field set above.
    AInst.CalcLayout();
}

void RegulStatusInitialisieren(layout::TTabelleOutput& AInst,
                               const productdata::TKundenDatensatz& AKundenDatensatz)
{
    const Stammdaten& daten = AKundenDatensatz.KundenDaten();
    // Set to empty explicitly, so that a heading left by an earlier fill of the same object
    // disappears.
    AInst.SetUeberschrift(std::string());
    produktSetzen(AInst, daten);
    AInst.FontTabelle = -1;
    AInst.tableInFieldFont = true;
    AInst.Tabellendaten = daten.RegulStatus;
    AInst.Schlusssatz = daten.RegulStatusHinweis;
    AInst.CalcLayout();
}

void DetVoDatenblattInitialisieren(layout::TTabelleOutput& AInst,
                                   const productdata::TKundenDatensatz& AKundenDatensatz,
                                   const productdata::TAnschriftDatensatz* AAnschrift,
                                   TDetVoDatenblatt AArt)
{
    const Stammdaten& daten = AKundenDatensatz.KundenDaten();
    const DetVoArt& art = detVoArt(AArt);
    const std::string hersteller = herstellerText(AInst, AAnschrift);
    AInst.SetOrientierung(layout::TPrinterOrientation::poPortrait);
    AInst.FontTabelle = -1;
    AInst.tableInFieldFont = false;
    produktSetzen(AInst, daten);
    AInst.TabellendatenTitel = druckPhrase(AInst, kPhraseInhaltsstoffe);
    AInst.SetUeberschrift(druckPhrase(AInst, art.ueberschrift));
    AInst.UeberschriftUntertitel = druckPhrase(AInst, art.untertitel);
    // Picks the record's table for this sheet through the member pointer in the row.
    AInst.Tabellendaten = daten.*art.tabelle;
    AInst.SchlusssatzTitel = druckPhrase(AInst, kPhraseHersteller);
    // Three line ends follow the manufacturer text, and they are kept even when the address is
    // null.
    AInst.Schlusssatz = hersteller + std::string(kCrLf) + std::string(kCrLf) + std::string(kCrLf);
    AInst.CalcLayout();
}

} // namespace documents
