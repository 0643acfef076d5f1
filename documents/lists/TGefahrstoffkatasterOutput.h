#pragma once

#include "layout/TOutputInstructionsListe.h"
#include "productdata/StockAmounts.h"
#include "productdata/TKennzeichnungen.h"
#include "productdata/TPlaetzeModule.h"
#include "productdata/TStammdatenKundenModule.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace documents {

// The hazardous-substance register: per product and container unit of the local stock table
// the places with their average and maximum stock ("4 × 2,5 l"), both totals in a readable
// unit (a stock row without a container size above zero, or with a count below zero, is left
// out of rows and totals and named with its product and place as an error), the product's GHS
// pictogram codes and hazard statement codes (H and EUH) from the short marking index in the
// list's language, and its water hazard class. An article showing another product's data
// ("=NC-1001") takes that product's master record; a product without names in the list's
// language takes the names and record of the first locale it has both in. A product the delivery
// does not hold keeps its stock lines, says "No data available" where its name stands and each
// of its places is named as an error; so is a row listed as it stands though implausible (a
// place the places table lacks, no unit or one that is not summed, more containers on average
// than at most, another row of the same product, place and package size). Stock rows are read
// through productdata::readStockRow, as the register window reads them. The doubts about listed
// rows (a product not held, a row listed as it stands) are also the note each layout leaves for
// the viewer (IOutput::GetHint), in the language the program reports in. It can be restricted
// to chosen places and ordered by product or by place. Its tab-separated export holds one line
// per place of a product, with the columns the list prints.
class TGefahrstoffkatasterOutput : public layout::TOutputInstructionsListe {
public:
    // `lieferung`: the delivery whose master data the list prints; `lokal`: the folder of the
    // local tables.
    TGefahrstoffkatasterOutput(core::IniSettings* settings, const std::filesystem::path& lieferung,
                               const std::filesystem::path& lokal);

    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;
    void DoHeader(layout::IOutput& Sender);
    void DoBody(layout::IOutput& Sender, core::TParagraph& Paragraph);

    // The chosen places as comma text; empty for every place. Compared without regard to case.
    std::string Plaetze() const;
    void SetPlaetze(std::string_view kommatext);
    bool SortierungNummer() const { return FSortierungNummer; }
    void SetSortierungNummer(bool value);
    bool Wgk() const { return FWgk; }
    void SetWgk(bool value) { FWgk = value; }

    // Moves the stock cursor by `anzahl` rows and selects the master record of its product.
    void BestandBewegen(int anzahl);
    // Why the last layout could not read a table; empty when it could.
    const std::string& Fehler() const { return m_fehler; }

    productdata::TStammdatenKundenModule MyStammdatenKundenModule;
    productdata::TPlaetzeModule MyPlaetzeModule;

private:
    bool platzGewaehlt(std::string_view platz) const;
    std::string bestandFeld(std::string_view feld) const;
    // The register's reading of the current stock row (productdata::readStockRow).
    productdata::StockRowReading bestandLesen() const;
    // Whether the register leaves the current stock row out of its rows and totals; such a row
    // is named once, with its product and place and why.
    bool ausgelassen();
    std::string stammFeld(std::string_view feld) const;
    // The water hazard class with its catalogue number, "1 (182)", of the selected master
    // record, else of the German record of product `daten`.
    std::string wgkText(const std::string& daten);
    // The product's entry of the short marking index; nullptr without one.
    const productdata::TKurzdatenProdukt* produktEintrag(std::string_view kennung) const;
    // Whether the delivery holds no product of that id (it has no names of it).
    bool nichtInDerLieferung(std::string_view kennung) const;
    // Names, once per stock row, a place that stocks a product the delivery does not hold.
    void nichtGehaltenNennen(const std::string& kennung, const std::string& platz);
    // Names, once per stock row, what is implausible about the listed current row, its reading.
    void zweifelNennen(const std::string& kennung, const std::string& platz,
                       const productdata::StockRowReading& zeile);
    // Logs what is doubted about the current stock row once per row (`benannt`: the rows of its
    // kind named so far), and adds it to the note the layout leaves for the viewer
    // (IOutput::SetHint) once a layout, up to kHinweisZeilen rows and "…" for the others.
    void zweifelMelden(std::set<std::size_t>& benannt, const std::string& grund);
    // The rows of one entry of the register (a product and container unit; by place also one
    // place), read once from its first stock row on: the rows it lists by their record number
    // and its totals. A page going on with an entry draws its own lines from it without
    // reading the rows before them again.
    struct EntryRows {
        const platform::dataset::TableView* view = nullptr;
        std::size_t first = 0; // record number of the entry's first row
        std::uint64_t tableVersion = 0;
        bool byProduct = true;
        std::size_t end = 0; // record number past the entry's last row
        std::vector<std::size_t> listed;
        double averageTotal = 0; // in the unit of the container sizes
        double maximumTotal = 0;
    };
    // The entry starting at the current stock row, read with its rows named as they are met
    // the first time (left out, not in the delivery, doubted); the cursor is then anywhere.
    const EntryRows& eintragLesen(const std::string& kennung, bool fremd);
    // Puts the stock cursor on the row of that record number, without a master record lookup.
    void zeileAnsteuern(std::size_t zeile);
    int mm() const;
    int mmX() const;
    std::string exportZeile(const std::vector<std::string>& felder) const;
    // The locale whose product data the list shows: the list's language.
    std::string listenLocale() const;
    void fehler(const std::string& text);

    std::filesystem::path m_lieferung;
    std::optional<productdata::TKennzeichnungen> MyStammKennzeichnungen;
    std::vector<std::string> Platzliste;
    bool FWgk = true;
    bool FSortierungNummer = true;
    platform::dataset::TableView* m_bestand = nullptr;
    std::optional<std::size_t> m_stammZeile;
    std::optional<EntryRows> m_eintrag; // the entry last read
    std::set<std::size_t> m_benannt; // stock rows left out and named, by position in the table
    std::set<std::size_t> m_nichtGehalten; // rows of products not in the delivery, named
    std::set<std::size_t> m_bezweifelt;    // implausible rows, named
    std::set<std::string> m_hinweise;      // the doubts named by the current layout's note
    // The places of the places table; none when it cannot be read (named once).
    std::optional<std::set<std::string>> m_plaetze;
    // The stock's twin rows, counted again when the stock table changed.
    mutable std::optional<productdata::StockTwins> m_twins;
    std::string m_fehler;
};

} // namespace documents
