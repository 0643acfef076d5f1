#pragma once

#include "layout/TOutputInstructionsListe.h"
#include "platform/dataset/Value.h"
#include "productdata/TStammdatenKundenModule.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layout {
struct TabPositionen;
}

namespace documents {

// The lists that print one entry per product and locale of a delivery, under the product's
// main name: they walk its names table in locale order, skip search-link rows and a product's
// further names, start each locale with a heading (or a page of its own) and take each entry's
// data from the master record of the id the row uses.
// The paragraph number counts the rows printed so far, so every page start finds its first
// row again from it. Heirs print the columns of their kind of data.
class NameList : public layout::TOutputInstructionsListe {
public:
    // `lieferung`: the delivery folder whose tables the list reads.
    NameList(core::IniSettings* settings, const std::filesystem::path& lieferung,
                int titelPhrase);

    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;
    void DoSection(layout::IOutput& Sender) override;
    void DoHeader(layout::IOutput& Sender);
    void DoBody(layout::IOutput& Sender, core::TParagraph& Paragraph);

    productdata::TStammdatenKundenModule MyStammdatenKundenModule;
    // Why the last layout could not read the tables; empty when it could.
    const std::string& Fehler() const { return m_fehler; }

protected:
    // A fixed text of the list, in the list's language.
    std::string phrase(int nummer) const { return ListenPhrase(nummer); }
    // Whether the identifier column is printed and exported (NumberName is not -1).
    static bool kennungSpalte();
    std::string kennungTitel() const { return ListenKennungLang(); }

    // The order of the names table; locale first, so every locale's rows stay together, and
    // a product's names by their level, so its main name comes first.
    virtual std::string namensIndex() const { return "IsoLocale;Kennung;Stufe;Name"; }
    // Where "Date of print:" and "Page" stand, and whether "Page" takes a colon.
    virtual int beschriftungTab(const layout::TabPositionen& tabs) const;
    virtual bool seiteMitDoppelpunkt() const { return true; }
    // The column headings after the name's, and the captions of the export columns after
    // language, identifier and name.
    virtual void spaltenkoepfe(layout::IOutput& out) = 0;
    virtual std::vector<std::string> exportTitel() const = 0;
    // Prints the entry's columns from y0 (the identifier is printed) and answers the export
    // fields after language, identifier and name; several lists of fields give several lines.
    virtual std::vector<std::vector<std::string>> eintragDrucken(layout::IOutput& out, int y0) = 0;
    // The id the entry's link opens.
    virtual std::string linkKennung() const { return Basis; }
    // The names row being printed, and its master record.
    std::string namensFeld(std::string_view feld) const;
    std::string stammFeld(std::string_view feld) const;
    double stammZahl(std::string_view feld, double ersatz) const;
    // A field of another product's master record in the row's locale; empty without one.
    std::string stammFeldVon(std::string_view kennung, std::string_view feld);
    // `text` word-wrapped from links to rechts at the current position, when not empty;
    // answers the position below it. A column that ends where the next one starts wraps
    // 2 mm before it, so that no line runs into the next column's text.
    int umbrochen(layout::IOutput& out, int links, int rechts, std::string_view text, int font);
    int mm() const;

    std::string Kennung;
    std::string Name;
    std::string IsoLocale;
    std::string Basis;

private:
    core::Status tabelleVorbereiten();
    // Whether the names row under the cursor is an entry of its own: no search link, and not
    // a further name of the product and locale the last entry printed. Remembers it then.
    bool neuerEintrag();
    void stammWaehlen();
    std::string exportZeile(const std::vector<std::string>& felder) const;
    int m_titelPhrase;
    std::string m_fehler;
    bool m_hatStamm = false;
    std::string m_letzterEintrag; // product and locale of the last entry
    std::size_t m_stammZeile = 0;
};

// "§"-separated link of a list entry, or empty (logged) when a part holds "§" itself and
// would shift the command's arguments.
std::string listenLink(std::string_view kennung, std::string_view locale,
                       std::string_view freigaben);

} // namespace documents
