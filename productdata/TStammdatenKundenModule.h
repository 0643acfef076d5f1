#pragma once

#include "core/Result.h"
#include "core/StringArray.h"
#include "platform/dataset/TableView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class FileNameParts;
}

namespace productdata {

// The five product tables of one delivery folder. Each table is read whole when it is first
// needed (all five on activation, the names table alone for listing products and their locales,
// the large master table on the first product read) and stays in memory until the next
// TabellenSetzen or deactivation. Besides the datasets the
// documents and windows walk (StammTable() ...), each table has a key view of its own that the
// product reader searches, so reading a product neither moves their cursors nor scans a table.
class TStammdatenKundenModule {
public:
    // In the order the tables are opened.
    enum class Tabelle : std::uint8_t { Stamm, Kennzeichnungen, Namen, Expo, Contrib };

    TStammdatenKundenModule();
    ~TStammdatenKundenModule();
    TStammdatenKundenModule(const TStammdatenKundenModule&) = delete;
    TStammdatenKundenModule& operator=(const TStammdatenKundenModule&) = delete;

    // Closes the tables and points them at the folder `nach`; an empty folder leaves the bare
    // file names. The tables stay closed.
    void TabellenSetzen(const std::filesystem::path& nach);
    const std::filesystem::path& Pfad() const { return m_folder; }
    std::filesystem::path Dateipfad(Tabelle tabelle) const;
    static std::string_view Dateiname(Tabelle tabelle); // "Stamm.cds"

    // Reads the rows of the master, marking, exposure and contributing tables in full only for
    // these locales; the rows of other locales keep their key alone, which saves most of the
    // tables' memory when a run prints a few of a delivery's many locales. The names table is
    // read whole. Key searches in another locale, or without one, then fail naming it, so a
    // document that would need another locale reports it and prints nothing wrong; such tables
    // are never copied or written (StammdatenUebernehmen refuses them). Closes the tables;
    // empty locales read every row again.
    void limitToLocales(core::StringArray locales);

    // Opens (reads the files of the tables not yet open) or closes the tables; opening open
    // tables changes nothing. A file that cannot be read fails the whole opening, naming the
    // file, and leaves every table closed. ALogging is kept for the callers' sake and changes
    // nothing.
    core::Status TabellenAktivieren(bool aktiv, bool ALogging = false);
    // Whether all five tables are open.
    bool Aktiv() const;
    // Opens one table alone, reading its file unless it is open; a failure names the file and
    // leaves the other tables as they are.
    core::Status TabelleOeffnen(Tabelle tabelle);
    // Opens several tables, each read on a thread of its own. A failure names the first
    // failing file in the order given; the tables given before it are opened, those after it
    // are left as they were.
    core::Status TabellenOeffnen(std::span<const Tabelle> tables);
    bool Offen(Tabelle tabelle) const;

    // The datasets; only while the table is open. Kennzeichnungen, Expo and Contrib are in key
    // order ("Kennung;Land;LfdNummer[;LfdNummerContrib]"), Stamm and Namen in file order.
    platform::dataset::TableView& StammTable() { return view(Tabelle::Stamm); }
    platform::dataset::TableView& NamenTable() { return view(Tabelle::Namen); }
    platform::dataset::TableView& KennzeichnungenTable() { return view(Tabelle::Kennzeichnungen); }
    platform::dataset::TableView& ExpoTable() { return view(Tabelle::Expo); }
    platform::dataset::TableView& ContribTable() { return view(Tabelle::Contrib); }
    const platform::dataset::Table& table(Tabelle tabelle) const;

    // On the current row of NamenTable: whether its Link is a search link (neither empty nor
    // starting with "="); the id whose data the row shows; its releases as five flags
    // FreiSDB, FreiBA, "N", FreiGK, FreiDetVO (empty when the table is closed or empty).
    bool IstSuchlink() const;
    std::string BasisDatensatz() const;
    std::string Freigaben() const;

    // The link of product AKennung's first names row in ALocale when that row shows another
    // product's data ("=" and its id), for a reader of the product to follow; empty for a
    // product of its own, a search link or no names row in the locale. Opens the names table
    // when it is closed; fails naming the table when it cannot be read.
    core::Result<std::string> dataLinkOf(std::string_view AKennung, std::string_view ALocale);

    // Every locale product AKennung has in this module's delivery, sorted, each once. Opens the
    // names table when it is closed.
    core::Result<core::StringArray> LocalesAuflisten(std::string_view AKennung);

    // The product ids of the names table, search links left out, as they go into file names: an
    // id whose file names would not be told apart from another's carries its code
    // (core::FileNameParts). Null while the names table is closed. Worked out on first use from
    // the table as it is then; several threads may ask at once while the table stays open.
    const core::FileNameParts* productIdsInFileNames() const;

    // Deletes every row of product AKennung from the five tables in memory.
    core::Status SubstanzLoeschen(std::string_view AKennung);

    // Copies every row of the five tables of QuellModul into the same tables of this module,
    // field values by position, writes this module's tables to their files and closes them.
    // Rows whose key is already taken are skipped; every other failing row is left out and
    // described in the result: "<file> (<kind> \"<message>\" bei <first field> Feld <index>) ",
    // the index -1 when the row failed as a whole. Failing to open or write a table is
    // described the same way with the kind "Exception".
    std::string StammdatenUebernehmen(TStammdatenKundenModule& QuellModul);

    // Makes the pending changes of each open table part of its data.
    void TabellenAktualisieren();

    // Positions in table(tabelle).rows() of the rows whose leading key fields hold `key`, in key
    // order; rows with equal keys keep their file order. Keys: Kennung;IsoLocale for Stamm and
    // Namen, Kennung;Land;LfdNummer for Kennzeichnungen and Expo, and
    // Kennung;Land;LfdNummer;LfdNummerContrib for Contrib. Opens the table when it is closed.
    core::Result<std::vector<std::size_t>>
    ZeilenZumSchluessel(Tabelle tabelle, std::vector<platform::dataset::Value> key);

private:
    struct OpenTable;
    core::Result<std::unique_ptr<OpenTable>> lesen(Tabelle tabelle) const;

    platform::dataset::TableView& view(Tabelle tabelle);
    const platform::dataset::TableView* namenView() const;

    std::filesystem::path m_folder;
    core::StringArray m_locales; // limitToLocales; empty: every locale
    std::array<std::unique_ptr<OpenTable>, 5> m_tables;
};

} // namespace productdata
