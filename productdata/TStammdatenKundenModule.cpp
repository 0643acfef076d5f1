#include "productdata/TStammdatenKundenModule.h"

#include "core/FileNameParts.h"
#include "productdata/Suchlink.h"
#include "productdata/TableReadWarnings.h"

#include "platform/dataset/IndexDef.h"
#include "platform/dataset/TableFile.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <mutex>
#include <optional>
#include <ranges>
#include <system_error>
#include <thread>

namespace productdata {

namespace dataset = platform::dataset;

namespace {

struct TableSpec {
    std::string_view fileName;
    std::string_view viewIndex;   // the dataset's order; empty for file order
    std::string_view keyIndex;    // the reader's key search
    std::string_view localeField; // the key's second field; empty: read whole whatever the locales
};

// Indexed by Tabelle.
constexpr TableSpec kTableSpecs[] = {
    {"Stamm.cds", "", "Kennung;IsoLocale", "IsoLocale"},
    {"Kennzeichnungen.cds", "Kennung;Land;LfdNummer", "Kennung;Land;LfdNummer", "Land"},
    {"Namen.cds", "", "Kennung;IsoLocale", ""},
    {"Expo.cds", "Kennung;Land;LfdNummer", "Kennung;Land;LfdNummer", "Land"},
    {"Contrib.cds", "Kennung;Land;LfdNummer;LfdNummerContrib",
     "Kennung;Land;LfdNummer;LfdNummerContrib", "Land"},
};

const TableSpec& specOf(TStammdatenKundenModule::Tabelle tabelle)
{
    return kTableSpecs[static_cast<std::size_t>(tabelle)];
}

std::string textOf(const dataset::TableView& view, std::string_view field)
{
    core::Result<dataset::Value> value = view.value(field);
    return value ? dataset::toText(*value) : std::string();
}

bool sameKey(const dataset::TableView& view, const std::vector<dataset::Value>& key)
{
    const dataset::RowValues& row = view.current();
    const auto& index = view.indexKey();
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (dataset::compareValues(row[index[i].field], key[i]) != 0)
            return false;
    }
    return true;
}

} // namespace

// A table read from its file with its two cursors; the views point into the table, so it stays
// where it was allocated.
struct TStammdatenKundenModule::OpenTable {
    explicit OpenTable(dataset::Table loaded)
        : table(std::move(loaded)),
          view(table),
          keyView(table)
    {
    }
    dataset::Table table;
    dataset::TableView view;
    dataset::TableView keyView;
    // The names table's product ids as parts of file names, once asked for.
    std::once_flag idsWorkedOut;
    std::unique_ptr<core::FileNameParts> ids;
};

TStammdatenKundenModule::TStammdatenKundenModule() = default;
TStammdatenKundenModule::~TStammdatenKundenModule() = default;

void TStammdatenKundenModule::TabellenSetzen(const std::filesystem::path& nach)
{
    for (auto& table : m_tables)
        table.reset();
    m_folder = nach;
}

std::string_view TStammdatenKundenModule::Dateiname(Tabelle tabelle)
{
    return specOf(tabelle).fileName;
}

std::filesystem::path TStammdatenKundenModule::Dateipfad(Tabelle tabelle) const
{
    const std::filesystem::path file(specOf(tabelle).fileName);
    return m_folder.empty() ? file : m_folder / file;
}

void TStammdatenKundenModule::limitToLocales(core::StringArray locales)
{
    for (auto& table : m_tables)
        table.reset();
    m_locales = std::move(locales);
}

core::Result<std::unique_ptr<TStammdatenKundenModule::OpenTable>>
TStammdatenKundenModule::lesen(Tabelle tabelle) const
{
    const TableSpec& spec = specOf(tabelle);
    const auto read = [&]() -> core::Result<dataset::Table> {
        if (m_locales.empty() || spec.localeField.empty())
            return dataset::readTable(Dateipfad(tabelle));
        // The rows of other locales keep the fields the key search compares.
        dataset::RowTrim trim{std::string(spec.localeField), m_locales,
                              dataset::splitFieldList(spec.keyIndex)};
        return dataset::readTable(Dateipfad(tabelle), trim);
    };
    core::Result<dataset::Table> loaded = read();
    if (!loaded)
        return core::Error{loaded.error()};
    logReadWarnings(*loaded);
    auto table = std::make_unique<OpenTable>(std::move(*loaded));
    if (auto status = table->view.setIndexFieldNames(spec.viewIndex); !status)
        return core::Error{std::string(spec.fileName) + ": " + status.error()};
    if (auto status = table->keyView.setIndexFieldNames(spec.keyIndex); !status)
        return core::Error{std::string(spec.fileName) + ": " + status.error()};
    return table;
}

core::Status TStammdatenKundenModule::TabelleOeffnen(Tabelle tabelle)
{
    if (Offen(tabelle))
        return core::Status::success();
    const Tabelle eine[] = {tabelle};
    return TabellenOeffnen(eine);
}

core::Status TStammdatenKundenModule::TabellenOeffnen(std::span<const Tabelle> tables)
{
    struct Read {
        std::optional<core::Result<std::unique_ptr<OpenTable>>> result;
        std::exception_ptr ausnahme;
    };
    std::vector<Read> reads(tables.size());
    {
        // The first table is read on this thread, each further one on a thread of its own;
        // where the system grants no further thread, this thread reads that table too.
        std::vector<std::jthread> threads;
        for (std::size_t i = tables.size(); i-- > 0;) {
            if (Offen(tables[i]))
                continue;
            const auto lies = [this, &reads, &tables, i] {
                try {
                    reads[i].result = lesen(tables[i]);
                } catch (...) {
                    reads[i].ausnahme = std::current_exception();
                }
            };
            if (i == 0) {
                lies();
                continue;
            }
            try {
                threads.emplace_back(lies);
            } catch (const std::system_error&) {
                lies();
            }
        }
    }
    for (const Read& lesung : reads) {
        if (lesung.ausnahme)
            std::rethrow_exception(lesung.ausnahme);
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!reads[i].result)
            continue;
        if (!*reads[i].result)
            return core::Error{reads[i].result->error()};
        m_tables[static_cast<std::size_t>(tables[i])] = std::move(**reads[i].result);
    }
    return core::Status::success();
}

bool TStammdatenKundenModule::Offen(Tabelle tabelle) const
{
    return m_tables[static_cast<std::size_t>(tabelle)] != nullptr;
}

core::Status TStammdatenKundenModule::TabellenAktivieren(bool aktiv, bool /*ALogging*/)
{
    if (aktiv && Aktiv())
        return core::Status::success();
    if (aktiv) {
        constexpr Tabelle kAll[] = {Tabelle::Stamm, Tabelle::Kennzeichnungen, Tabelle::Namen,
                                     Tabelle::Expo, Tabelle::Contrib};
        if (auto status = TabellenOeffnen(kAll); !status) {
            for (auto& table : m_tables)
                table.reset();
            return status;
        }
        return core::Status::success();
    }
    for (auto& table : m_tables)
        table.reset();
    return core::Status::success();
}

bool TStammdatenKundenModule::Aktiv() const
{
    return std::ranges::all_of(m_tables, [](const auto& table) { return table != nullptr; });
}

dataset::TableView& TStammdatenKundenModule::view(Tabelle tabelle)
{
    auto& table = m_tables[static_cast<std::size_t>(tabelle)];
    assert(table && "the tables are open");
    return table->view;
}

const dataset::Table& TStammdatenKundenModule::table(Tabelle tabelle) const
{
    const auto& table = m_tables[static_cast<std::size_t>(tabelle)];
    assert(table && "the tables are open");
    return table->table;
}

const dataset::TableView* TStammdatenKundenModule::namenView() const
{
    const auto& table = m_tables[static_cast<std::size_t>(Tabelle::Namen)];
    if (!table || table->view.isEmpty() || table->view.eof())
        return nullptr;
    return &table->view;
}

bool TStammdatenKundenModule::IstSuchlink() const
{
    const dataset::TableView* names = namenView();
    if (names == nullptr)
        return false;
    return istSuchlink(textOf(*names, "Link"));
}

std::string TStammdatenKundenModule::BasisDatensatz() const
{
    const dataset::TableView* names = namenView();
    if (names == nullptr)
        return {};
    return baseId(textOf(*names, "Kennung"), textOf(*names, "Link"));
}

std::string TStammdatenKundenModule::Freigaben() const
{
    const dataset::TableView* names = namenView();
    if (names == nullptr)
        return {};
    return textOf(*names, "FreiSDB") + textOf(*names, "FreiBA") + "N" + textOf(*names, "FreiGK") +
           textOf(*names, "FreiDetVO");
}

core::Result<std::vector<std::size_t>>
TStammdatenKundenModule::ZeilenZumSchluessel(Tabelle tabelle, std::vector<dataset::Value> key)
{
    if (auto status = TabelleOeffnen(tabelle); !status)
        return core::Error{status.error()};
    auto& table = m_tables[static_cast<std::size_t>(tabelle)];
    const std::string fileName(specOf(tabelle).fileName);
    if (!m_locales.empty() && !specOf(tabelle).localeField.empty()) {
        const bool held = key.size() >= 2 && std::ranges::any_of(m_locales, [&](const auto& l) {
                              return dataset::compareValues(key[1], dataset::Value(l)) == 0;
                          });
        if (!held)
            return core::Error{fileName + ": the rows of locale " +
                               (key.size() >= 2 ? dataset::toText(key[1]) : std::string("(none)")) +
                               " are not read in this run"};
    }
    dataset::TableView& keys = table->keyView;
    core::Result<bool> found = keys.findKey(key);
    if (!found)
        return core::Error{fileName + ": " + found.error()};
    std::vector<std::size_t> rows;
    if (!*found)
        return rows;
    do {
        if (!sameKey(keys, key))
            break;
        rows.push_back(keys.rowPosition());
    } while (keys.next());
    return rows;
}

core::Result<std::string> TStammdatenKundenModule::dataLinkOf(std::string_view AKennung,
                                                              std::string_view ALocale)
{
    core::Result<std::vector<std::size_t>> rows =
        ZeilenZumSchluessel(Tabelle::Namen, {dataset::Value(std::string(AKennung)),
                                             dataset::Value(std::string(ALocale))});
    if (!rows)
        return core::Error{rows.error()};
    if (rows->empty())
        return std::string();
    const dataset::Table& names = table(Tabelle::Namen);
    const std::optional<std::size_t> linkField = names.findField("Link");
    if (!linkField)
        return std::string();
    std::string link = dataset::toText(names.rows()[rows->front()].values[*linkField]);
    return linkedDataId(link) ? link : std::string();
}

core::Result<core::StringArray> TStammdatenKundenModule::LocalesAuflisten(std::string_view AKennung)
{
    core::Result<std::vector<std::size_t>> rows =
        ZeilenZumSchluessel(Tabelle::Namen, {dataset::Value(std::string(AKennung))});
    if (!rows)
        return core::Error{rows.error()};
    const dataset::Table& names = table(Tabelle::Namen);
    const std::optional<std::size_t> localeField = names.findField("IsoLocale");
    if (!localeField)
        return core::Error{"Namen.cds: column IsoLocale is missing"};
    core::StringArray locales;
    for (std::size_t row : *rows)
        locales.push_back(dataset::toText(names.rows()[row].values[*localeField]));
    std::ranges::sort(locales);
    locales.erase(std::unique(locales.begin(), locales.end()), locales.end());
    return locales;
}

const core::FileNameParts* TStammdatenKundenModule::productIdsInFileNames() const
{
    OpenTable* names = m_tables[static_cast<std::size_t>(Tabelle::Namen)].get();
    if (names == nullptr)
        return nullptr;
    std::call_once(names->idsWorkedOut, [names] {
        const dataset::Table& table = names->table;
        const std::optional<std::size_t> id = table.findField("Kennung");
        const std::optional<std::size_t> link = table.findField("Link");
        std::vector<std::string> ids;
        for (std::size_t row = 0; id && row < table.rows().size(); ++row) {
            const auto& values = table.rows()[row].values;
            std::string kennung = dataset::toText(values[*id]);
            // The rows of one product's locales mostly follow each other.
            const bool again = !ids.empty() && ids.back() == kennung;
            if (!again && (!link || !istSuchlink(dataset::toText(values[*link]))))
                ids.push_back(std::move(kennung));
        }
        names->ids = std::make_unique<core::FileNameParts>(ids);
    });
    return names->ids.get();
}

core::Status TStammdatenKundenModule::SubstanzLoeschen(std::string_view AKennung)
{
    if (!Aktiv())
        return core::Error{"the product tables are not open"};
    const std::vector<dataset::Value> key{dataset::Value(std::string(AKennung))};
    for (auto& table : m_tables) {
        for (;;) {
            core::Result<bool> found = table->keyView.findKey(key);
            if (!found)
                return core::Error{found.error()};
            if (!*found)
                break;
            table->keyView.remove();
        }
    }
    return core::Status::success();
}

} // namespace productdata
