#include "productdata/TDatasetUpgrader.h"

#include "core/CaseInsensitive.h"
#include "core/Logging.h"
#include "platform/dataset/TableFile.h"
#include "platform/dataset/ValueCoercion.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/FileSnapshot.h"
#include "productdata/TableReadWarnings.h"

#include <algorithm>
#include <system_error>

namespace productdata {

namespace dataset = platform::dataset;

namespace {

// Field names compare without regard to case, as the table looks them up.
bool istGefordert(std::span<const dataset::Field> gefordert, const dataset::Field& field)
{
    return std::ranges::any_of(gefordert, [&](const dataset::Field& f) {
        return core::equalsIgnoringCase(f.name, field.name);
    });
}

core::Result<bool> neuAnlegen(const std::filesystem::path& file,
                              std::span<const dataset::Field> felder)
{
    std::error_code fehler;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), fehler);
    if (fehler)
        return core::Error{file.string() + ": cannot create the folder: " + fehler.message()};
    dataset::Table neu(std::vector<dataset::Field>(felder.begin(), felder.end()));
    neu.setFormat({dataset::PacketForm::Binary, true});
    if (auto status = dataset::writeTable(neu, file); !status)
        return core::Error{status.error()};
    return true;
}

// The old rows in the new field set; a value that does not fit its new field fails, naming the
// row and the field.
core::Status copyRows(const dataset::Table& alt, dataset::Table& neu,
                            const std::filesystem::path& file)
{
    std::vector<std::optional<std::size_t>> source;
    for (const dataset::Field& field : neu.fields())
        source.push_back(alt.findField(field.name));
    std::size_t nummer = 0;
    for (const dataset::Row& zeile : alt.rows()) {
        if (!zeile.visible())
            continue;
        ++nummer;
        std::vector<dataset::Value> werte(neu.fieldCount());
        bool copied = false;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (!source[i] || dataset::isNull(zeile.values[*source[i]]))
                continue;
            auto value = dataset::coerceValue(neu.fields()[i], zeile.values[*source[i]]);
            if (!value)
                return core::Error{file.filename().string() + ": row " + std::to_string(nummer) +
                                   ": field " + neu.fields()[i].name + ": " + value.error()};
            werte[i] = std::move(*value);
            copied = true;
        }
        if (copied)
            neu.addLoadedRow(std::move(werte));
    }
    return {};
}

} // namespace

core::Status TDatasetUpgrader::CheckKeyFields(const dataset::Table& ATable,
                                              const std::filesystem::path& AFilename,
                                              std::span<const std::string_view> AKeyFields)
{
    std::vector<std::string_view> fehlend;
    for (std::string_view name : AKeyFields) {
        if (!ATable.findField(name))
            fehlend.push_back(name);
    }
    if (fehlend.empty())
        return {};
    std::string namen;
    for (std::string_view name : fehlend)
        namen += (namen.empty() ? "" : ", ") + std::string(name);
    const bool eines = fehlend.size() == 1;
    return core::Error{AFilename.string() + ": the key field" + (eines ? " " : "s ") + namen +
                       (eines ? " is" : " are") +
                       " missing, so the file holds another table (swapped or copied over "
                       "it?); it is left as it is"};
}

namespace {

// Keeps the bytes the upgrade read under the first free name of OriginalCopy beside `file`, the
// file the rebuild rewrites (where the table's name is a link of the user's, the file behind it),
// as a file of its own that its owner alone may read: the table may hold what only the user is
// to see. Where the name is a link, a second name of the link, or of the file behind, would show
// the rebuilt table too, so only a copy of the bytes keeps the original.
core::Result<std::filesystem::path> originalBehalten(const std::filesystem::path& file,
                                                     std::string_view bytes)
{
    std::error_code fehler;
    std::filesystem::perms rechte = std::filesystem::status(file, fehler).permissions();
    if (fehler)
        rechte = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    rechte &= std::filesystem::perms::owner_all;
    for (int nummer = 1; nummer < 1000; ++nummer) {
        const std::filesystem::path copy = TDatasetUpgrader::OriginalCopy(file, nummer);
        auto written = platform::writeNewFileAtomically(copy, bytes, rechte);
        if (!written)
            return core::Error{file.string() + ": cannot keep the original before the upgrade, "
                                               "so it is left as it is: " +
                               written.error()};
        if (*written)
            return copy;
    }
    return core::Error{file.string() + ": too many copies of earlier upgrades beside it; "
                                        "the file is left as it is"};
}

// "the field A does not belong" or "the fields A, B do not belong".
std::string fieldsLeftOut(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return names.size() == 1 ? "the field " + list + " does not belong"
                             : "the fields " + list + " do not belong";
}

} // namespace

std::filesystem::path TDatasetUpgrader::OriginalCopy(const std::filesystem::path& AFilename,
                                                     int number)
{
    std::filesystem::path copy = AFilename;
    copy += number <= 1 ? std::string(".bak") : ".bak-" + std::to_string(number);
    return copy;
}

core::Status TDatasetUpgrader::CheckKeyFields(const std::filesystem::path& AFilename,
                                              std::span<const std::string_view> AKeyFields)
{
    std::error_code fehler;
    if (!std::filesystem::exists(AFilename, fehler))
        return {};
    auto table = dataset::readTable(AFilename);
    if (!table)
        return core::Error{table.error()};
    return CheckKeyFields(*table, AFilename, AKeyFields);
}

dataset::Field TDatasetUpgrader::NewFieldDef(std::string AName, dataset::FieldType ADatatype,
                                             std::uint32_t ASize, bool ARequired)
{
    dataset::Field field = dataset::makeField(std::move(AName), ADatatype, ASize);
    if (ARequired)
        field.attributes |= dataset::kFieldRequired;
    return field;
}

core::Result<bool> TDatasetUpgrader::EnsureFields(const std::filesystem::path& AFilename,
                                                  std::span<const dataset::Field> AFieldDefs,
                                                  bool AComplete,
                                                  std::span<const std::string_view> AKeyFields)
{
    std::error_code fehler;
    if (!std::filesystem::exists(AFilename, fehler))
        return neuAnlegen(AFilename, AFieldDefs);
    // The bytes read are the bytes a rebuild keeps as the original.
    auto gelesen = platform::FileSnapshot::read(AFilename, platform::kMaxTableFileBytes);
    if (!gelesen)
        return core::Error{gelesen.error()};
    auto alt = dataset::parseTable(gelesen->bytes(), AFilename.string());
    if (!alt)
        return core::Error{alt.error()};
    if (auto status = CheckKeyFields(*alt, AFilename, AKeyFields); !status)
        return core::Error{status.error()};

    std::vector<dataset::Field> felder;
    std::vector<std::string> weggelassen; // the extra fields complete mode drops
    for (const dataset::Field& field : alt->fields()) {
        if (istGefordert(AFieldDefs, field))
            continue;
        if (AComplete)
            weggelassen.push_back(field.name);
        else
            felder.push_back(field);
    }
    const bool fehlt = alt->fieldCount() < felder.size() + AFieldDefs.size();
    if (weggelassen.empty() && !fehlt)
        return false;

    felder.insert(felder.end(), AFieldDefs.begin(), AFieldDefs.end());
    dataset::Table neu(std::move(felder));
    neu.setFormat({dataset::PacketForm::Binary, true});
    if (auto status = copyRows(*alt, neu, AFilename); !status)
        return core::Error{status.error()};
    auto bytes = dataset::serializeTable(neu);
    if (!bytes)
        return core::Error{AFilename.string() + ": " + bytes.error()};
    // The file the rebuild writes: a link that may not be followed is refused before anything
    // is written, the copy of the original among it.
    auto ziel = platform::fileWrittenFor(AFilename, platform::LinkAtName::FollowOwn);
    if (!ziel)
        return core::Error{ziel.error() + "; the table is left as it is"};
    auto copy = originalBehalten(*ziel, gelesen->bytes());
    if (!copy)
        return core::Error{copy.error()};
    if (auto status = platform::writeFileAtomically(AFilename, *bytes,
                                                    platform::NewFileAccess::Shared,
                                                    platform::LinkAtName::FollowOwn);
        !status) {
        std::filesystem::remove(*copy, fehler);
        return core::Error{status.error()};
    }
    if (weggelassen.empty())
        core::logEntry(core::TMessageId::msgInfo,
                       AFilename.string() + ": missing fields added; the original is kept as " +
                           copy->string());
    else
        core::logEntry(core::TMessageId::msgWarning,
                       AFilename.string() + ": " + fieldsLeftOut(weggelassen) +
                           " to this table and " + (weggelassen.size() == 1 ? "is" : "are") +
                           " left out; the original is kept as " + copy->string());
    // The rebuilt file holds as empty what the old one stored and no field can hold.
    logReadWarnings(*alt);
    return true;
}

} // namespace productdata
