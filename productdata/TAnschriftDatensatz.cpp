/*
 * Fills a company address record from the current row of the address module's table, writes the
 * record's fields back, and loads the logo pictures from the delivery folder. Columns map to
 * record fields through bereichColumns, whose recordField names are looked up in kRecordFields. A
 * column whose recordField is not listed there must still exist, but it is neither read nor
 * written. LiesAnschrift opens the table, positions the cursor and copies the row before it
 * replaces the record and reloads the logos, so a failed read leaves the earlier record and logos
 * in place. A logo that cannot be decoded is logged and shown in a modal error box, and that logo
 * stays empty.
 */
#include "productdata/TAnschriftDatensatz.h"

#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/TTaviroIniFile.h"
#include "platform/dataset/EditStatus.h"
#include "platform/dataset/TableView.h"
#include "platform/picture/Picture.h"
#include "productdata/BereichColumns.h"
#include "productdata/DeliveryFiles.h"
#include "productdata/TAnschriftenKundenModule.h"

#include <filesystem>
#include <system_error>

namespace productdata {
namespace {

namespace ds = platform::dataset;
using Text = std::string TAnschriftRecord::*;

constexpr std::string_view kLineEnd = "\r\n";

// The record field each column of the address table fills, by the column list's record field.
struct RecordField {
    std::string_view name;
    Text field;
};
// A name not listed here gives a null member pointer, and both the reader and the writer skip that
// column.
constexpr RecordField kRecordFields[] = {
    {"Kurzname", &TAnschriftRecord::Kurzname},
    {"Anzeigename", &TAnschriftRecord::Anzeigename},
    {"Name1", &TAnschriftRecord::Name1},
    {"Name2", &TAnschriftRecord::Name2},
    {"Strasse1", &TAnschriftRecord::Strasse1},
    {"Strasse2", &TAnschriftRecord::Strasse2},
    {"Postfach", &TAnschriftRecord::Postfach},
    {"PlzStrasse", &TAnschriftRecord::PlzStrasse},
    {"PlzPostfach", &TAnschriftRecord::PlzPostfach},
    {"IsoLand", &TAnschriftRecord::IsoLand},
    {"Ort1", &TAnschriftRecord::Ort1},
    {"Ort2", &TAnschriftRecord::Ort2},
    {"Telefon", &TAnschriftRecord::Telefon},
    {"Telefax", &TAnschriftRecord::Telefax},
    {"GefahrfallTelefon", &TAnschriftRecord::GefahrfallTelefon},
    {"ErsteHilfeTelefon", &TAnschriftRecord::ErsteHilfeTelefon},
    {"EtikettTelefon", &TAnschriftRecord::EtikettTelefon},
    {"Email", &TAnschriftRecord::Email},
    {"Url", &TAnschriftRecord::Url},
};

Text findRecordField(std::string_view name)
{
    for (const RecordField& entry : kRecordFields) {
        if (entry.name == name)
            return entry.field;
    }
    return nullptr;
}

// Copies the cursor's row into a fresh record; an empty table gives empty fields.
core::Result<TAnschriftRecord> anschriftAusZeile(ds::TableView& tabelle,
                                                 const std::filesystem::path& file)
{
    // Starts from an empty record, so LandName, which no column fills, and every field of an empty
    // table stay empty.
    TAnschriftRecord address;
    for (const ColumnDef& column : bereichColumns()) {
        const std::optional<std::size_t> index = tabelle.table().findField(column.name);
        // Each listed column must exist, even one that fills no record field; a missing one fails
        // the read before m_address is touched.
        if (!index) {
            return core::Error{file.string() + ": column " + std::string(column.name) +
                               " is missing"};
        }
        const Text field = findRecordField(column.recordField);
        // An empty table has no row to read, so its columns are still checked but no values are
        // copied.
        if (field && !tabelle.isEmpty())
            address.*field = ds::toText(tabelle.value(*index));
    }
    // With no display name in the row, the short name stands in: Kurzname "K1" and an empty
    // Anzeigename print as "K1".
    if (address.Anzeigename.empty())
        address.Anzeigename = address.Kurzname;
    return address;
}

// "The logo %s is left out of the documents: %s"
constexpr int kPhraseLogoLeftOut = 1312;

// Tells the user that a logo file is unusable, naming it and why, as a modal error box in the
// language the program reports in, and logs the reason. The reader's reason starts with the
// file's name, which the message names already.
void logoFehlerMelden(const std::filesystem::path& file, const std::string& grund)
{
    core::logEntry(core::TMessageId::msgLogo, grund);
    const std::string named = file.string() + ": ";
    const std::string_view warum =
        grund.starts_with(named) ? std::string_view(grund).substr(named.size()) : grund;
    // Without a logging object no box is shown; the reason is only passed to logEntry.
    if (core::ILogging* logging = core::Logging().get()) {
        logging->ModalerDialog(core::screenMessage(kPhraseLogoLeftOut, {file.string(), warum}),
                               core::TMsgDlgType::mtError, core::buttons({core::TMsgDlgBtn::mbOK}),
                               0);
    }
}

// Whether something stands at the name: a logo that is no regular file (a FIFO, a device) is
// loaded too, and refused by the reader, naming it.
bool fileExists(const std::filesystem::path& file)
{
    // The error_code overload does not throw; a status that cannot be read counts as no file, so
    // that logo is skipped without a message.
    std::error_code fehler;
    return std::filesystem::exists(file, fehler);
}

// The logo file of the folder; nullptr when there is none or it cannot be decoded (reported).
std::shared_ptr<const platform::Picture> loadLogo(const std::filesystem::path& folder,
                                                  std::string_view file)
{
    const std::filesystem::path pfad = folder / file;
    core::Result<platform::Picture> image =
        platform::Picture::fromFile(pfad, platform::PictureKinds::Raster);
    if (!image) {
        logoFehlerMelden(pfad, image.error());
        return nullptr;
    }
    // Shared so that LoadLogos can put one decoded "logo.bmp" into both slots.
    return std::make_shared<const platform::Picture>(std::move(*image));
}

} // namespace

TAnschriftDatensatz::TAnschriftDatensatz() = default;
TAnschriftDatensatz::~TAnschriftDatensatz() = default;

std::string TAnschriftDatensatz::LiesAnschrift(TAnschriftenKundenModule& MyAnschriftenKundenModule,
                                               std::string_view AKurzName)
{
    // Opening does nothing when the table is already open; a failure returns before any member
    // changes.
    if (core::Status s = MyAnschriftenKundenModule.TabelleOeffnen(); !s)
        return s.error();
    ds::TableView& tabelle = *MyAnschriftenKundenModule.Tabelle();
    // Starts at the first row, so an empty or unmatched short name falls back to it.
    tabelle.first();
    if (!AKurzName.empty()) {
        const core::Result<bool> gefunden =
            tabelle.locate("Kurzname", {ds::Value{std::string(AKurzName)}});
        // A locate that fails is treated like one that finds no match, not as an error.
        if (!gefunden || !*gefunden)
            tabelle.first();
    }
    core::Result<TAnschriftRecord> address =
        anschriftAusZeile(tabelle, MyAnschriftenKundenModule.Dateiname());
    if (!address)
        return address.error();
    m_address = std::move(*address);

    LoadLogos(MyAnschriftenKundenModule.Pfad());
    return {};
}

void TAnschriftDatensatz::LoadLogos(const std::filesystem::path& folder)
{
    // Both logos are cleared first, so an empty folder path or a folder without logo files leaves
    // none from an earlier read.
    m_logoColor.reset();
    m_logoMono.reset();
    if (folder.empty())
        return;
    // "logo.bmp" wins: when it exists the colour and mono files are not looked at, and both slots
    // share its picture, or both stay null if it fails to decode.
    if (fileExists(folder / kLogoFile)) {
        m_logoColor = loadLogo(folder, kLogoFile);
        m_logoMono = m_logoColor;
        return;
    }
    // Otherwise each file stands alone: a folder with only the colour file gets a colour logo and
    // no mono logo.
    if (fileExists(folder / kLogoColourFile))
        m_logoColor = loadLogo(folder, kLogoColourFile);
    if (fileExists(folder / kLogoMonoFile))
        m_logoMono = loadLogo(folder, kLogoMonoFile);
}

void TAnschriftDatensatz::LiesAnschrift(const IXmlDatensatz& /*ADatensatz*/)
{
    if (core::ILogging* logging = core::Logging().get()) {
        logging->ModalerDialog("Anschrift kann nicht aus XML-Datensatz gelesen werden!",
                               core::TMsgDlgType::mtError, core::buttons({core::TMsgDlgBtn::mbOK}),
                               0);
    }
    // Without a settings object the path is empty, so LoadLogos just clears both logos.
    const core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    LoadLogos(settings != nullptr ? std::filesystem::path(settings->LieferungDatenpfad)
                                  : std::filesystem::path());
}

std::string TAnschriftDatensatz::SchreibeAnschrift(TAnschriftenKundenModule& AModul)
{
    if (auto opened = AModul.TabelleOeffnen(); !opened)
        return opened.error();
    ds::TableView& tabelle = *AModul.Tabelle();
    // Browse means no edit or insert is pending, so a new row is appended and posted here;
    // otherwise the pending row receives the values and the caller posts it.
    const bool neu = tabelle.state() == ds::EditState::Browse;
    if (neu)
        tabelle.append();
    for (const ColumnDef& column : bereichColumns()) {
        const Text field = findRecordField(column.recordField);
        if (field == nullptr)
            continue;
        if (auto set = tabelle.setValue(column.name, m_address.*field); !set) {
            // Only a row appended here is cancelled; a caller's pending edit keeps the fields
            // already set.
            if (neu)
                tabelle.cancel();
            return AModul.Dateiname().string() + ": " + set.error();
        }
    }
    if (!neu)
        return {};
    // A failed post discards the appended row so the table does not stay in insert state.
    if (ds::EditStatus posted = tabelle.post(); !posted) {
        tabelle.cancel();
        return AModul.Dateiname().string() + ": " + posted.error();
    }
    return {};
}

std::string TAnschriftDatensatz::GanzeAnschrift() const
{
    const TAnschriftRecord& a = m_address;
    std::string text = a.Name1 + std::string(kLineEnd);
    if (!a.Name2.empty())
        text += a.Name2 + std::string(kLineEnd);
    std::string plz;
    // The street address takes precedence: once Strasse1 is set, Postfach and PlzPostfach are
    // ignored even when filled.
    if (!a.Strasse1.empty()) {
        text += a.Strasse1 + std::string(kLineEnd);
        if (!a.Strasse2.empty())
            text += a.Strasse2 + std::string(kLineEnd);
        plz = a.PlzStrasse;
    } else {
        if (!a.Postfach.empty())
            text += a.Postfach + std::string(kLineEnd);
        plz = a.PlzPostfach;
    }
    // The '-' appears only when both parts exist: "DE", "12345", "X" gives "DE-12345 X"; with no
    // postcode it gives "DE X".
    std::string placeRow = a.IsoLand;
    if (!placeRow.empty() && !plz.empty())
        placeRow += '-';
    placeRow += plz + ' ' + a.Ort1;
    text += placeRow + std::string(kLineEnd);
    if (!a.Ort2.empty())
        text += a.Ort2 + std::string(kLineEnd);
    // LandName is empty unless a caller sets it through AnschriftDaten(), so this is normally an
    // empty line before the final CR LF.
    text += a.LandName + std::string(kLineEnd);
    return text;
}

} // namespace productdata
