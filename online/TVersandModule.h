#pragma once

#include "core/Result.h"
#include "platform/dataset/Table.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class TTaviroIniFile;
}

namespace online {

// The dispatch log: the local table "Versand.cds" with one row per document sent to an
// addressee, unique by addressee, product number, country and dispatch time.
class TVersandModule {
public:
    static constexpr const char* kDateiname = "Versand.cds";
    static constexpr std::size_t kFieldCount = 8;
    // The fields of the unique key: a file without them is no dispatch log and is never upgraded.
    static constexpr std::array<std::string_view, 4> kKeyFields = {"Kunde", "Kennung",
                                                                          "Land", "Versandzeit"};

    TVersandModule();

    // The eight fields of the table, none of them required.
    static std::vector<platform::dataset::Field> Felder();
    // An empty table of the eight fields with the unique key, as a new file starts.
    static platform::dataset::Table NewTable();

    // Points the table at "Versand.cds" in the folder (closing it first).
    void TabellenSetzen(const std::filesystem::path& nach);
    // Finds the folder through the settings and makes sure the file carries the eight fields,
    // creating it or rebuilding an older one.
    core::Status TabellenSetzen(const core::TTaviroIniFile& settings);

    // The folder of the table file, ending in "/".
    const std::string& Pfad() const { return m_path; }
    std::filesystem::path Datei() const { return std::filesystem::path(m_path) / kDateiname; }

    // Reads the file into the table; a missing file gives an empty table.
    core::Status Oeffnen();
    bool Offen() const { return m_table.has_value(); }
    // Writes the open table to its file (atomically); nothing while it is closed.
    core::Status Speichern();
    // Closes the table, writing it when it changed or the file is missing.
    core::Status Schliessen();
    const platform::dataset::Table* VersandTabelle() const { return m_table ? &*m_table : nullptr; }

    // Adds the entries of a download list, all or nothing: a line that cannot be read, or a row
    // the table refuses for another reason than a key already in it, leaves the file as it was.
    // Entries already in the table are skipped. Answers the number of rows added.
    core::Result<std::size_t> DownloadsImportieren(const std::vector<std::string>& DownloadListe);

    // Sets the display labels of the fields in the screen language; without a phrase catalogue
    // they stay as they are (at first the field names).
    void Lokalisieren();
    // The display labels in the order of the fields.
    const std::array<std::string, kFieldCount>& Anzeigenamen() const { return m_displayNames; }

private:
    std::array<std::string, kFieldCount> m_displayNames;
    std::string m_path;
    std::optional<platform::dataset::Table> m_table;
};

// Adds the entries of a download list to a dispatch-log table (as TVersandModule::NewTable)
// in memory, skipping those already in it; the error names the line or the row refused.
// Answers the number of rows added.
core::Result<std::size_t> EnterDownloads(platform::dataset::Table& table,
                                             const std::vector<std::string>& DownloadListe);

} // namespace online
