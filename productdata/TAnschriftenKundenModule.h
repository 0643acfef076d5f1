#pragma once

#include "core/Result.h"

#include <filesystem>
#include <memory>

namespace platform::dataset {
class Table;
class TableView;
} // namespace platform::dataset

namespace productdata {

// Binds the address table "Bereich.cds" of one delivery folder. Setting the folder closes the
// table; the address reader opens it and leaves it open until the next folder is set, so a
// change of data area never keeps the old folder's table.
class TAnschriftenKundenModule {
public:
    TAnschriftenKundenModule();
    ~TAnschriftenKundenModule();
    TAnschriftenKundenModule(const TAnschriftenKundenModule&) = delete;
    TAnschriftenKundenModule& operator=(const TAnschriftenKundenModule&) = delete;

    // Stores the folder (with a final "/" unless empty) and closes the table.
    void TabelleSetzen(const std::filesystem::path& nach);
    // The folder last set, ending with "/" unless empty.
    const std::filesystem::path& Pfad() const { return m_path; }
    // Pfad() + "Bereich.cds".
    std::filesystem::path Dateiname() const;

    // Reads the table when it is closed; fails naming the file when it is missing or
    // unreadable, and the table stays closed.
    core::Status TabelleOeffnen();
    void TabelleSchliessen();
    bool IstOffen() const { return m_table != nullptr; }
    // The open table's cursor; nullptr while closed.
    platform::dataset::TableView* Tabelle() { return m_cursor.get(); }

private:
    std::filesystem::path m_path;
    std::unique_ptr<platform::dataset::Table> m_table;
    std::unique_ptr<platform::dataset::TableView> m_cursor;
};

} // namespace productdata
