#include "productdata/TDatasetUpgrader.h"

#include "core/CaseInsensitive.h"
#include "platform/dataset/TableFile.h"
#include "platform/dataset/ValueCoercion.h"

#include <algorithm>
#include <system_error>

namespace productdata {

namespace dataset = platform::dataset;

namespace {

// Field names compare without regard to case, as the table looks them up.
bool istGefordert(std::span<const dataset::Field> gefordert, const dataset::Field& feld)
{
    return std::ranges::any_of(gefordert, [&](const dataset::Field& f) {
        return core::equalsIgnoringCase(f.name, feld.name);
    });
}

core::Result<bool> neuAnlegen(const std::filesystem::path& datei,
                              std::span<const dataset::Field> felder)
{
    std::error_code fehler;
    if (datei.has_parent_path())
        std::filesystem::create_directories(datei.parent_path(), fehler);
    if (fehler)
        return core::Error{datei.string() + ": cannot create the folder: " + fehler.message()};
    dataset::Table neu(std::vector<dataset::Field>(felder.begin(), felder.end()));
    neu.setFormat({dataset::PacketForm::Binary, true});
    if (auto status = dataset::writeTable(neu, datei); !status)
        return core::Error{status.error()};
    return true;
}

// The old rows in the new field set; a value that does not fit its new field fails, naming the
// row and the field.
core::Status zeilenKopieren(const dataset::Table& alt, dataset::Table& neu,
                            const std::filesystem::path& datei)
{
    std::vector<std::optional<std::size_t>> quelle;
    for (const dataset::Field& feld : neu.fields())
        quelle.push_back(alt.findField(feld.name));
    std::size_t nummer = 0;
    for (const dataset::Row& zeile : alt.rows()) {
        if (!zeile.visible())
            continue;
        ++nummer;
        std::vector<dataset::Value> werte(neu.fieldCount());
        bool kopiert = false;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (!quelle[i] || dataset::isNull(zeile.values[*quelle[i]]))
                continue;
            auto wert = dataset::coerceValue(neu.fields()[i], zeile.values[*quelle[i]]);
            if (!wert)
                return core::Error{datei.filename().string() + ": row " + std::to_string(nummer) +
                                   ": field " + neu.fields()[i].name + ": " + wert.error()};
            werte[i] = std::move(*wert);
            kopiert = true;
        }
        if (kopiert)
            neu.addLoadedRow(std::move(werte));
    }
    return {};
}

} // namespace

dataset::Field TDatasetUpgrader::NewFieldDef(std::string AName, dataset::FieldType ADatatype,
                                             std::uint32_t ASize, bool ARequired)
{
    dataset::Field feld = dataset::makeField(std::move(AName), ADatatype, ASize);
    if (ARequired)
        feld.attributes |= dataset::kFieldRequired;
    return feld;
}

core::Result<bool> TDatasetUpgrader::EnsureFields(const std::filesystem::path& AFilename,
                                                  std::span<const dataset::Field> AFieldDefs,
                                                  bool AComplete)
{
    std::error_code fehler;
    if (!std::filesystem::exists(AFilename, fehler))
        return neuAnlegen(AFilename, AFieldDefs);
    auto alt = dataset::readTable(AFilename);
    if (!alt)
        return core::Error{alt.error()};

    std::vector<dataset::Field> felder;
    bool ueberzaehlig = false;
    for (const dataset::Field& feld : alt->fields()) {
        if (istGefordert(AFieldDefs, feld))
            continue;
        if (AComplete)
            ueberzaehlig = true;
        else
            felder.push_back(feld);
    }
    const bool fehlt = alt->fieldCount() < felder.size() + AFieldDefs.size();
    if (!ueberzaehlig && !fehlt)
        return false;

    felder.insert(felder.end(), AFieldDefs.begin(), AFieldDefs.end());
    dataset::Table neu(std::move(felder));
    neu.setFormat({dataset::PacketForm::Binary, true});
    if (auto status = zeilenKopieren(*alt, neu, AFilename); !status)
        return core::Error{status.error()};
    if (auto status = dataset::writeTable(neu, AFilename); !status)
        return core::Error{status.error()};
    return true;
}

} // namespace productdata
