#pragma once

#include "core/Result.h"
#include "platform/dataset/Field.h"
#include "platform/file/FileGroup.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class TTaviroIniFile;
}
namespace platform::dataset {
class RowValues;
class Table;
class TableView;
} // namespace platform::dataset

namespace productdata {

// The files of the user's local tables, in the folder the settings find for "Anweisung.cds".
inline constexpr std::string_view kPlaceFile = "Platz.cds";
inline constexpr std::string_view kStockFile = "Bestand.cds";
inline constexpr std::string_view kAnweisungDatei = "Anweisung.cds";

// The required fields of the three tables, in their order.
std::span<const platform::dataset::Field> PlaceFields();
std::span<const platform::dataset::Field> StockFields();
std::span<const platform::dataset::Field> InstructionFields();

// The key fields of the three tables, the fields that make a row what it is. A file without them
// holds another table (the places and the stock swapped, a stock table copied over the
// instructions): upgrading it would drop that table's data, and reading it would find nothing.
inline constexpr std::string_view kPlaceKey[] = {"Platz"};
inline constexpr std::string_view kStockKey[] = {"Kennung", "Platz"};
inline constexpr std::string_view kInstructionKey[] = {"Kennung", "Land", "Platz"};

// What "Anweisung.cds" stores in and is searched by in its three-character field "Land" for a
// print locale: the locale's first three characters ("de-DE" -> "de-"), the form the files of
// earlier versions hold.
std::string AnweisungLand(std::string_view ALocale);

// What a write of the local tables has to tell though it wrote, in the screen language.
struct SaveNotes {
    // Per file, the rows changed here and by another user since, whose other side's row stays:
    // this user's change to them is lost.
    std::vector<std::string> clashes;
    // Per file, the rows added or changed here that now have a twin: every row is kept.
    std::vector<std::string> twins;

    bool empty() const { return clashes.empty() && twins.empty(); }
    // Both, a line each, the clashes first.
    std::string text() const;
};

// An instruction as the register names it to the user: "product / language / place".
std::string instructionTwinText(const platform::dataset::Table& instructions,
                                const platform::dataset::RowValues& row);

// The user's three local tables of one data area: the storage places (a tree by name and parent
// name), the stock of each product per place and the workplace instructions per product, country
// and place. Each table is read on first use and stays open; Speichern and the destructor write
// every changed table back (binary), so a module that only read writes nothing.
class TPlaetzeModule {
public:
    TPlaetzeModule();
    // Writes the open tables; a failure is logged.
    ~TPlaetzeModule();
    TPlaetzeModule(const TPlaetzeModule&) = delete;
    TPlaetzeModule& operator=(const TPlaetzeModule&) = delete;

    // Points the tables at a folder (with a final "/" unless empty), closing them unwritten.
    void TabellenSetzen(const std::filesystem::path& nach);
    // Points the tables at the user's local folder of the current delivery and makes sure the
    // three files exist with exactly their required fields (older files are rebuilt, keeping
    // their rows), while the wait cursor shows.
    core::Status TabellenSetzen(const core::TTaviroIniFile& settings);
    const std::filesystem::path& Pfad() const { return m_path; }

    // The cursors of the three tables, opened on first use; the stock is ordered by
    // "Kennung;Platz", the instructions by "Kennung;Land;Platz". The error names the file.
    core::Result<platform::dataset::TableView*> PlatzTabelle();
    core::Result<platform::dataset::TableView*> BestandTabelle();
    core::Result<platform::dataset::TableView*> AnweisungTabelle();

    // Every "Platz" of the places table in table order.
    core::Result<std::vector<std::string>> PlatzlisteFuellen();
    // The places that have an instruction for the product in the locale, in table order. The
    // instruction table's own filter is put back afterwards.
    core::Result<std::vector<std::string>> AnweisungenFuerKennung(std::string_view kennung,
                                                                  std::string_view land);
    // The total stock of the stock table's rows as currently filtered, without moving its cursor.
    core::Result<std::string> BestandSummenBerechnen();

    // Writes the open tables that have changes, together: as they refer to each other by place
    // name, either all of them are replaced or none (a run killed in between is finished or
    // rolled back when the tables are next opened). A file another program wrote since it was
    // read gets this module's changes (the tables' change logs) applied to it as it is now
    // (platform::dataset::applyChanges), so nothing saved there is lost; one that cannot be read
    // back fails the write, naming it, and nothing is replaced; one removed since gets this
    // module's table. What the write has to tell, in the screen language, goes to `notes` when
    // given, else it is the error though the tables were written: the rows changed on both
    // sides, whose other side's row stays, and the stock rows and instructions this module added
    // or changed that now have a twin (TableTwins), both of which stay. A failure to read or
    // write a file also says so in parts (core::Status::fileFailure), to be worded for the user.
    core::Status Speichern(SaveNotes* notes = nullptr);
    // Drops the changes not yet written, as after a failed edit.
    void Verwerfen();
    // Hears the steps of writing the tables (platform::FileGroup::replace).
    void setSaveProgress(platform::FileGroup::Progress progress)
    {
        m_progress = std::move(progress);
    }

private:
    struct Tabelle;
    core::Result<platform::dataset::TableView*> open(Tabelle& table);
    // The table's file with the table's changes applied, when another program wrote it since it
    // was read; none when the table can be written as it is. `clashes` gets the rows whose change
    // was not applied, by their key fields.
    core::Result<std::optional<platform::dataset::Table>>
    mergedWithFile(const Tabelle& tabelle, std::string& clashes) const;
    platform::FileGroup group() const;

    std::filesystem::path m_path;
    std::array<std::unique_ptr<Tabelle>, 3> m_tables;
    bool m_wiederhergestellt = false; // the folder's unfinished writes are dealt with
    platform::FileGroup::Progress m_progress;
};

// The stock totals of the rows the view shows: "<mass> <unit> + <volume> <unit> + <cubic> <unit>",
// each sum in the largest unit that keeps it exact (g, kg, t; ml, l; cm³, m³). Units other than
// g, kg, t, ml, l, cc, ccm, cm³ and m³ are not counted, nor are rows the register list leaves
// out (readStockRow): over the same rows it counts what the register list counts.
std::string BestandSummen(const platform::dataset::TableView& stock);

} // namespace productdata
