/*
 * Opens, checks and writes the user's three local tables: places, stock and instructions. Each
 * table kind pairs a file, an index and its key fields in kKinds, and m_tables holds one Tabelle
 * per kind in the same order, so slots 0, 1 and 2 are places, stock and instructions.
 * TabellenSetzen recovers an unfinished group write and upgrades the files. open reads a file on
 * first use, checks its key fields and records its stamp. Speichern merges each changed table with
 * its file when another program wrote the file since, collects clashes and twins, and replaces all
 * changed files as one group before merging the change logs and renewing the stamps.
 */
#include "productdata/TPlaetzeModule.h"

#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/StringHelpers.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "platform/dataset/ChangeMerge.h"
#include "platform/dataset/Filter.h"
#include "platform/dataset/TableFile.h"
#include "platform/dataset/TableView.h"
#include "platform/file/FileStamp.h"
#include "productdata/StockAmounts.h"
#include "productdata/TDatasetUpgrader.h"
#include "productdata/TableReadWarnings.h"
#include "productdata/TableTwins.h"

#include <set>

namespace productdata {

namespace dataset = platform::dataset;
using dataset::FieldType;

namespace {

// "%s was changed by someone else since you opened it. Your changes to these rows were not
// saved, so as not to overwrite theirs: %s"
constexpr int kPhraseChangedElsewhere = 885;
// "%s holds more than one row for the same product, place and package size; each is kept ...: %s"
constexpr int kPhraseTwinRows = 710;
// "%s now holds more than one operating instruction for the same product, language and place ..."
constexpr int kPhraseTwinInstructions = 32;

// One required field as the upgrader builds it. Size is 0 for the float, integer and memo fields
// here.
struct FeldDef {
    std::string_view name;
    FieldType type;
    std::uint32_t size;
};

constexpr FeldDef kPlatz[] = {
    {"Platz", FieldType::WideString, 100},
    {"Oberplatz", FieldType::WideString, 100},
    {"Beschreibung", FieldType::WideMemo, 0},
};

constexpr FeldDef kBestand[] = {
    {"Kennung", FieldType::WideString, 20},     {"Platz", FieldType::WideString, 100},
    {"Groesse", FieldType::Float, 0},           {"GroesseEinheit", FieldType::WideString, 11},
    {"AnzDurchschnitt", FieldType::Int32, 0},   {"AnzMaximal", FieldType::Int32, 0},
};

// Land is three characters wide, the length AnweisungLand cuts a locale to.
constexpr FeldDef kAnweisung[] = {
    {"Kennung", FieldType::WideString, 20},
    {"Land", FieldType::WideString, 3},
    {"Platz", FieldType::WideString, 100},
    {"SchutzPersonen", FieldType::WideMemo, 0},
    {"SchutzTechnik", FieldType::WideMemo, 0},
    {"EntsorgungProdukt", FieldType::WideMemo, 0},
    {"EntsorgungLeckage", FieldType::WideMemo, 0},
    {"EntsorgungVerpackung", FieldType::WideMemo, 0},
    {"GebotBrille", FieldType::String, 1},
    {"GebotFilter", FieldType::String, 1},
    {"GebotHandschuh", FieldType::String, 1},
    {"GebotStiefel", FieldType::String, 1},
    {"GebotWaschen", FieldType::String, 1},
    {"VerbotZuendquelle", FieldType::String, 1},
    {"VerbotRauchen", FieldType::String, 1},
    {"VerbotLebensmittel", FieldType::String, 1},
    {"VerbotTrinken", FieldType::String, 1},
    {"VerbotLoeschen", FieldType::String, 1},
    {"VerbotNaehe", FieldType::String, 1},
};

// Turns a definition list into the upgrader's field objects, keeping their order.
std::vector<dataset::Field> felder(std::span<const FeldDef> defs)
{
    std::vector<dataset::Field> result;
    for (const FeldDef& def : defs)
        result.push_back(TDatasetUpgrader::NewFieldDef(std::string(def.name), def.type, def.size,
                                                       false));
    return result;
}

} // namespace

// The file, index and fields of a table the module opens. It stands outside the anonymous
// namespace because the module's table record (TPlaetzeModule::Tabelle) refers to it.
struct PlacesTableKind {
    std::string_view file;
    std::string_view index;
    // A function rather than a span, because the field lists are built on first call (see
    // PlaceFields) and cannot be constant expressions.
    std::span<const dataset::Field> (*felder)();
    std::span<const std::string_view> schluessel;
};

namespace {

// Must stay in the order of the slots that PlatzTabelle, BestandTabelle and AnweisungTabelle use
// (0, 1, 2). The constructor pairs slot i with kKinds[i].
constexpr PlacesTableKind kKinds[] = {
    {kPlaceFile, "", &PlaceFields, kPlaceKey},
    {kStockFile, "Kennung;Platz", &StockFields, kStockKey},
    {kAnweisungDatei, "Kennung;Land;Platz", &InstructionFields, kInstructionKey},
};

} // namespace

std::span<const dataset::Field> PlaceFields()
{
    // The static lives until the program ends, so the returned span stays valid after the call.
    static const std::vector<dataset::Field> result = felder(kPlatz);
    return result;
}

std::span<const dataset::Field> StockFields()
{
    static const std::vector<dataset::Field> result = felder(kBestand);
    return result;
}

std::span<const dataset::Field> InstructionFields()
{
    static const std::vector<dataset::Field> result = felder(kAnweisung);
    return result;
}

std::string AnweisungLand(std::string_view ALocale)
{
    // substr clips to the string's length, so a locale shorter than three characters is returned
    // whole: de gives de.
    return std::string(ALocale.substr(0, 3));
}

// One table kind's open state. art refers into kKinds. table and view stay null until open
// succeeds, and view points into table.
struct TPlaetzeModule::Tabelle {
    const PlacesTableKind& art;
    std::unique_ptr<dataset::Table> table;
    std::unique_ptr<dataset::TableView> view;
    // The file as it was when the table's loaded state was read or written; none when the file
    // may differ from that state (after a merge), so that the next write merges again.
    std::optional<platform::FileStamp> stamp;
};

TPlaetzeModule::TPlaetzeModule()
{
    // The tables stay closed here; each is read on its first use.
    for (std::size_t i = 0; i < m_tables.size(); ++i)
        m_tables[i] = std::make_unique<Tabelle>(Tabelle{kKinds[i], nullptr, nullptr, std::nullopt});
}

TPlaetzeModule::~TPlaetzeModule()
{
    // A destructor cannot return the error, so a failure is only logged. No notes are passed, so
    // clashes and twins also come back as the error and end up in the log.
    if (auto status = Speichern(); !status)
        core::logEntry(core::TMessageId::msgError, status.error());
}

void TPlaetzeModule::TabellenSetzen(const std::filesystem::path& nach)
{
    for (auto& tabelle : m_tables) {
        // The view is reset before the table it points into.
        tabelle->view.reset();
        tabelle->table.reset();
        tabelle->stamp.reset();
    }
    m_path = nach.empty() ? nach : nach / "";
    // The new folder has not been recovered yet, so the next open recovers it.
    m_wiederhergestellt = false;
}

platform::FileGroup TPlaetzeModule::group() const
{
    std::vector<std::string> files;
    for (const PlacesTableKind& art : kKinds)
        files.emplace_back(art.file);
    // An empty path stands for the current directory. The group ties the three files into one
    // write that can be recovered.
    return platform::FileGroup(m_path.empty() ? std::filesystem::path(".") : m_path, "Plaetze",
                               std::move(files));
}

core::Status TPlaetzeModule::TabellenSetzen(const core::TTaviroIniFile& settings)
{
    core::TScreenCursor warten(core::CursorShape::Hourglass);
    TabellenSetzen(std::filesystem::path(settings.FindDataset(kAnweisungDatei)));
    std::error_code fehler;
    // The error_code keeps is_directory from throwing, so a failure reads as no folder. Recovery
    // runs here only for an existing folder; otherwise m_wiederhergestellt stays false and open
    // tries again.
    if (std::filesystem::is_directory(m_path, fehler)) {
        if (auto status = group().recover(); !status)
            return status;
        m_wiederhergestellt = true;
    }
    // The three tables refer to each other: all of them are checked before any is upgraded, so
    // a swapped pair leaves both files as they are.
    for (const PlacesTableKind& art : kKinds) {
        if (auto status = TDatasetUpgrader::CheckKeyFields(m_path / art.file, art.schluessel);
            !status)
            return status;
    }
    // The first file that fails stops the loop, so the files after it are not upgraded.
    for (const PlacesTableKind& art : kKinds) {
        if (auto ergebnis = TDatasetUpgrader::EnsureFields(m_path / art.file, art.felder(), true,
                                                           art.schluessel);
            !ergebnis)
            return core::Error{ergebnis.error()};
    }
    return {};
}

core::Result<dataset::TableView*> TPlaetzeModule::open(Tabelle& tabelle)
{
    // An open table is returned as it is, so every caller shares one cursor, with its position and
    // filter.
    if (tabelle.view)
        return tabelle.view.get();
    // A write of the three tables that a killed run left is finished or rolled back first.
    if (!m_wiederhergestellt) {
        if (auto status = group().recover(); !status)
            return core::Error{status.error()};
        m_wiederhergestellt = true;
    }
    const std::filesystem::path file = m_path / tabelle.art.file;
    // Taken before reading: a write by another program during the read shows as a change.
    std::optional<platform::FileStamp> stamp = platform::fileStamp(file);
    auto gelesen = dataset::readTable(file);
    if (!gelesen)
        return core::Error{gelesen.error()};
    // Read warnings are logged but do not fail the open.
    logReadWarnings(*gelesen);
    // A file without the kind's key fields holds another table and is refused before anything is
    // stored in the slot.
    if (auto status = TDatasetUpgrader::CheckKeyFields(*gelesen, file, tabelle.art.schluessel);
        !status)
        return core::Error{status.error()};
    auto table = std::make_unique<dataset::Table>(std::move(*gelesen));
    auto view = std::make_unique<dataset::TableView>(*table);
    // The index sets the cursor's order (empty for the places). A bad index fails the open without
    // keeping the table.
    if (auto status = view->setIndexFieldNames(tabelle.art.index); !status)
        return core::Error{std::string(tabelle.art.file) + ": " + status.error()};
    view->first();
    // The slot is filled only after every check has passed, so a failed open leaves the table
    // closed and the next call reads again.
    tabelle.table = std::move(table);
    tabelle.view = std::move(view);
    tabelle.stamp = stamp;
    return tabelle.view.get();
}

core::Result<dataset::TableView*> TPlaetzeModule::PlatzTabelle()
{
    return open(*m_tables[0]);
}

core::Result<dataset::TableView*> TPlaetzeModule::BestandTabelle()
{
    return open(*m_tables[1]);
}

core::Result<dataset::TableView*> TPlaetzeModule::AnweisungTabelle()
{
    return open(*m_tables[2]);
}

core::Result<std::vector<std::string>> TPlaetzeModule::PlatzlisteFuellen()
{
    auto platz = PlatzTabelle();
    if (!platz)
        return core::Error{platz.error()};
    // Platz is the places' key field, which open checked, so the field is there.
    const auto field = (*platz)->table().findField("Platz");
    std::vector<std::string> list;
    // Uses the shared cursor and leaves it at the end of the table.
    for ((*platz)->first(); !(*platz)->eof(); (*platz)->next())
        list.push_back(dataset::toText((*platz)->value(*field)));
    return list;
}

core::Result<std::vector<std::string>>
TPlaetzeModule::AnweisungenFuerKennung(std::string_view kennung, std::string_view land)
{
    auto instruction = AnweisungTabelle();
    if (!instruction)
        return core::Error{instruction.error()};
    dataset::TableView& view = **instruction;
    const std::string vorher = view.filter();
    // The locale is cut to the three-character form the Land field holds, so de-DE searches for
    // de-.
    const std::string filter = "Kennung = " + dataset::quoteFilterValue(kennung) +
                               " and Land = " + dataset::quoteFilterValue(AnweisungLand(land));
    if (auto status = view.setFilter(filter); !status)
        return core::Error{std::string(kAnweisungDatei) + ": " + status.error()};
    // Platz is one of the instructions' key fields, checked on open.
    const auto field = view.table().findField("Platz");
    std::vector<std::string> places;
    for (view.first(); !view.eof(); view.next())
        places.push_back(dataset::toText(view.value(*field)));
    // The filter text saved before is set again. If that fails, the filter is cleared rather than
    // left on this product.
    if (auto status = view.setFilter(vorher); !status)
        view.clearFilter();
    // The cursor goes back to the first row under the restored filter.
    view.first();
    return places;
}

core::Result<std::string> TPlaetzeModule::BestandSummenBerechnen()
{
    auto stock = BestandTabelle();
    if (!stock)
        return core::Error{stock.error()};
    return BestandSummen(**stock);
}

core::Result<std::optional<dataset::Table>>
TPlaetzeModule::mergedWithFile(const Tabelle& tabelle, std::string& clashes) const
{
    const std::filesystem::path file = m_path / tabelle.art.file;
    // An unchanged stamp means nobody wrote the file since this module read or wrote it, so the
    // table is written as it is. A missing stamp, as after a merge, always leads on to the checks
    // below.
    if (tabelle.stamp && platform::fileStamp(file) == tabelle.stamp)
        return std::optional<dataset::Table>();
    // A file removed since it was read holds nothing of anyone's to keep: the table is written.
    std::error_code fehler;
    // Only an absence exists reports without an error counts. When exists itself fails, the code
    // goes on to the read, which then fails and blocks the write.
    if (!std::filesystem::exists(file, fehler) && !fehler)
        return std::optional<dataset::Table>();
    // Another program wrote the file since it was read: this module's changes go onto the file
    // as it is now. A file that cannot be read back is not replaced.
    auto current = dataset::readTable(file);
    if (!current)
        return core::Error{current.error() + "; it changed since it was read and is not replaced",
                           current.failure().file};
    if (auto status = TDatasetUpgrader::CheckKeyFields(*current, file, tabelle.art.schluessel);
        !status)
        return core::Error{status.error() + "; it changed since it was read and is not replaced"};
    // applyChanges replays this table's changes onto the current file and returns the row indices
    // of the changes it refused. Those rows are reported by their key fields.
    auto refused = dataset::applyChanges(*tabelle.table, *current);
    if (!refused)
        return core::Error{file.string() + ": " + refused.error() + "; it is not replaced"};
    // Keys are joined by "; ", so two refused rows read as A; B.
    for (const std::size_t r : *refused)
        clashes += (clashes.empty() ? "" : "; ") +
                   keyText(*tabelle.table, tabelle.table->rows()[r].values, tabelle.art.schluessel);
    return std::optional<dataset::Table>(std::move(*current));
}

std::string SaveNotes::text() const
{
    std::vector<std::string> all = clashes;
    all.insert(all.end(), twins.begin(), twins.end());
    return core::StringArrayVerbinden(all, "\n", false);
}

std::string instructionTwinText(const dataset::Table& instructions, const dataset::RowValues& row)
{
    return keyText(instructions, row, kInstructionKey);
}

core::Status TPlaetzeModule::Speichern(SaveNotes* notes)
{
    // neu collects the bytes of every file to replace. Nothing is written until every changed
    // table has been merged and serialized, so a failure in any of them replaces no file.
    std::vector<platform::FileGroup::Content> neu;
    struct Written {
        Tabelle* tabelle;
        bool merged;
    };
    std::vector<Written> geschrieben;
    SaveNotes said;
    for (auto& tabelle : m_tables) {
        // An unchanged table is not written, so reading never touches a delivery's files.
        if (!tabelle->table || !tabelle->table->hasChanges())
            continue;
        std::string rows;
        // rows collects this table's refused changes. A failed merge returns before any file is
        // replaced.
        auto merged = mergedWithFile(*tabelle, rows);
        if (!merged)
            return merged.failure();
        if (!rows.empty())
            said.clashes.push_back(
                core::screenMessage(kPhraseChangedElsewhere, {tabelle->art.file, rows}));
        // The merged file is written when there is one; otherwise the module's own table is
        // written.
        dataset::Table& table = *merged && merged->has_value() ? **merged : *tabelle->table;
        // Only stock and instructions are checked for twins, each by its own fields. The places
        // are not checked.
        if (tabelle->art.file == kStockFile) {
            if (const std::string twins =
                    twinsOfChanges(*tabelle->table, table, kStockTwinFields, &stockTwinText);
                !twins.empty())
                said.twins.push_back(
                    core::screenMessage(kPhraseTwinRows, {tabelle->art.file, twins}));
        } else if (tabelle->art.file == kAnweisungDatei) {
            if (const std::string twins = twinsOfChanges(*tabelle->table, table, kInstructionKey,
                                                         &instructionTwinText);
                !twins.empty())
                said.twins.push_back(
                    core::screenMessage(kPhraseTwinInstructions, {tabelle->art.file, twins}));
        }
        // Every written file is stored in binary form.
        table.setFormat({dataset::PacketForm::Binary, true});
        auto bytes = dataset::serializeTable(table);
        if (!bytes)
            return core::Error{(m_path / tabelle->art.file).string() + ": " + bytes.error()};
        neu.emplace_back(std::string(tabelle->art.file), std::move(*bytes));
        // merged records whether the file written was the merged one, which decides the stamp
        // below.
        geschrieben.push_back({tabelle.get(), merged->has_value()});
    }
    if (neu.empty())
        return {};
    // When the group replace fails, the loop below does not run, so the change logs stay for the
    // next try.
    if (auto status = group().replace(neu, m_progress); !status)
        return status;
    for (const Written& written : geschrieben) {
        written.tabelle->table->mergeChangeLog();
        // After a merge the file also holds the other side's rows, which the module's table lacks.
        // No stamp is kept, so the next write merges again. Otherwise the new stamp lets the next
        // write skip the merge.
        written.tabelle->stamp =
            written.merged ? std::nullopt : platform::fileStamp(m_path / written.tabelle->art.file);
    }
    if (said.empty())
        return {};
    // Without a place for the notes, they come back as the error, though every file was written.
    if (notes == nullptr)
        return core::Error{said.text()};
    *notes = std::move(said);
    return {};
}

void TPlaetzeModule::Verwerfen()
{
    // Tables never opened have nothing to drop.
    for (auto& tabelle : m_tables) {
        if (tabelle->table)
            tabelle->table->cancelUpdates();
    }
}

} // namespace productdata
