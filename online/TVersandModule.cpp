#include "online/TVersandModule.h"

#include "core/ILocaleRes.h"
#include "core/TTaviroIniFile.h"
#include "online/DownloadListe.h"
#include "platform/dataset/EditStatus.h"
#include "platform/dataset/TableFile.h"
#include "productdata/TDatasetUpgrader.h"

namespace online {

namespace dataset = platform::dataset;

namespace {

// The product-number label of the screen language stands for a phrase number.
constexpr int kIdLabel = -1;

struct FeldDef {
    const char* name;
    dataset::FieldType type;
    std::uint32_t size;
    int phrase; // the display label
};

constexpr FeldDef kFields[] = {
    {"Kunde", dataset::FieldType::String, 30, 5},
    {"Kennung", dataset::FieldType::String, 20, kIdLabel},
    {"Land", dataset::FieldType::String, 3, 227},
    {"Versandzeit", dataset::FieldType::DateTime, 0, 1},
    {"Versandart", dataset::FieldType::String, 1, 324},
    {"Name", dataset::FieldType::String, 200, 790},
    {"Datei", dataset::FieldType::String, 100, 43},
    {"Dateityp", dataset::FieldType::String, 1, 46},
};
static_assert(std::size(kFields) == TVersandModule::kFieldCount);

// The unique key Kunde, Kennung, Land, Versandzeit.
std::vector<dataset::KeyField> primaerschluessel()
{
    return {{0, false, false}, {1, false, false}, {2, false, false}, {3, false, false}};
}

// Writes the table, creating its folder when it is missing.
core::Status write(const dataset::Table& table, const std::filesystem::path& file)
{
    std::error_code fehler;
    std::filesystem::create_directories(file.parent_path(), fehler);
    if (fehler)
        return core::Error{file.parent_path().string() + ": cannot create the folder: " +
                           fehler.message()};
    return dataset::writeTable(table, file);
}

std::string withSlash(std::string pfad)
{
    if (pfad.empty() || pfad.back() != '/')
        pfad += '/';
    return pfad;
}

} // namespace

std::vector<dataset::Field> TVersandModule::Felder()
{
    std::vector<dataset::Field> felder;
    for (const FeldDef& def : kFields)
        felder.push_back(productdata::TDatasetUpgrader::NewFieldDef(def.name, def.type, def.size, false));
    return felder;
}

dataset::Table TVersandModule::NewTable()
{
    dataset::Table table(Felder());
    table.setFormat({dataset::PacketForm::Binary, true});
    table.params().primaryKey = primaerschluessel();
    return table;
}

TVersandModule::TVersandModule()
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        m_displayNames[i] = kFields[i].name;
}

void TVersandModule::Lokalisieren()
{
    const core::ILocaleRes* locale = core::LocaleRes().get();
    if (locale == nullptr)
        return;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        m_displayNames[i] = kFields[i].phrase == kIdLabel
                                ? locale->LoadStringKennung()
                                : std::string(locale->LoadString(kFields[i].phrase));
    }
}

void TVersandModule::TabellenSetzen(const std::filesystem::path& nach)
{
    m_table.reset();
    m_path = withSlash(nach.string());
}

core::Status TVersandModule::TabellenSetzen(const core::TTaviroIniFile& settings)
{
    TabellenSetzen(std::filesystem::path(settings.FindDataset(kDateiname)));
    const std::vector<dataset::Field> felder = Felder();
    if (auto result =
            productdata::TDatasetUpgrader::EnsureFields(Datei(), felder, true, kKeyFields);
        !result)
        return core::Error{result.error()};
    return {};
}

core::Status TVersandModule::Oeffnen()
{
    if (m_table)
        return {};
    std::error_code fehler;
    if (!std::filesystem::exists(Datei(), fehler)) {
        m_table.emplace(NewTable());
    } else {
        auto gelesen = dataset::readTable(Datei());
        if (!gelesen)
            return core::Error{gelesen.error()};
        m_table.emplace(std::move(*gelesen));
    }
    m_table->params().primaryKey = primaerschluessel();
    return {};
}

core::Status TVersandModule::Speichern()
{
    if (!m_table)
        return {};
    if (auto status = write(*m_table, Datei()); !status)
        return status;
    m_table->mergeChangeLog();
    return {};
}

core::Status TVersandModule::Schliessen()
{
    if (!m_table)
        return {};
    std::error_code fehler;
    core::Status status;
    if (m_table->hasChanges() || !std::filesystem::exists(Datei(), fehler))
        status = Speichern();
    m_table.reset();
    return status;
}

core::Result<std::size_t> EnterDownloads(dataset::Table& table,
                                             const std::vector<std::string>& DownloadListe)
{
    auto entries = ReadDownloadList(DownloadListe);
    if (!entries)
        return core::Error{entries.error()};
    std::size_t hinzu = 0;
    for (const DispatchEntry& e : *entries) {
        const dataset::EditStatus status =
            table.appendRow({e.Kunde, e.Kennung, e.Land, e.Versandzeit, std::string("D"), e.Name, e.Datei, {}});
        if (status.code() == dataset::kErrorKeyViolation)
            continue;
        if (!status)
            return core::Error{std::string(TVersandModule::kDateiname) + ": " + status.error()};
        ++hinzu;
    }
    return hinzu;
}

core::Result<std::size_t> TVersandModule::DownloadsImportieren(const std::vector<std::string>& DownloadListe)
{
    const bool warOffen = Offen();
    if (auto status = Oeffnen(); !status)
        return core::Error{status.error()};
    dataset::Table neu = *m_table;
    auto hinzu = EnterDownloads(neu, DownloadListe);
    if (!hinzu)
        return core::Error{hinzu.error()};
    if (auto status = write(neu, Datei()); !status)
        return core::Error{status.error()};
    neu.mergeChangeLog();
    m_table = std::move(neu);
    if (!warOffen)
        m_table.reset();
    return *hinzu;
}

} // namespace online
