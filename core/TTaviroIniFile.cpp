/*
 * Builds the program's settings object and derives its working folders. create finds the program
 * folder and the user's settings folder, creates the latter, and stacks three ini files: the
 * user's file, then the program's file twice. The last slot is later pointed at a delivery's file.
 * It then reads the folder settings from kTaviroSystem. AssertInstance makes one shared instance
 * and hooks the phrase catalogue's number labels to it. The delivery, group and language methods
 * read path templates and fill in placeholders. setStep records startup progress.
 */
#include "core/TTaviroIniFile.h"

#include "core/AppDataFolder.h"
#include "core/Debug.h"
#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/NumberNameOptions.h"
#include "core/ProgramSettings.h"
#include "core/SettingsSections.h"
#include "core/StringArray.h"
#include "core/StringHelpers.h"
#include "platform/file/ProgramLayout.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace core {

namespace {

constexpr std::string_view kIniName = "Taviro.ini";

// An empty folder becomes "/".
std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

void setStep(int step)
{
    programmWerte().StartSchritt = step;
}

std::filesystem::path runningProgramFolder()
{
    const auto program = platform::runningProgram();
    std::error_code error;
    // If there is no running program path, the current directory is used. When that also fails,
    // the result is an empty path.
    return program ? program->parent_path() : std::filesystem::current_path(error);
}

// A delivery or customer name as one folder name: file-safe, never empty, never a path. A name
// of dots alone would name the folder itself or its parent, so it counts as empty.
std::string folderName(std::string_view name)
{
    std::string safe = DateinameNachModus("1", name);
    // An empty string also has no character other than '.', so both "" and ".." give "-LEER-".
    const bool nurPunkte = safe.find_first_not_of('.') == std::string::npos;
    return nurPunkte ? std::string("-LEER-") : safe;
}

} // namespace

ServiceSlot<TTaviroIniFile>& Programmeinstellungen()
{
    static ServiceSlot<TTaviroIniFile> slot;
    return slot;
}

// The file order is user file, program file, then the program file again;
// LieferungDatenpfadAktualisieren replaces the last one with FileCount() - 1.
TTaviroIniFile::TTaviroIniFile(const std::string& appPath, const std::string& appDataPath)
    : TCascadedIniFile({appDataPath + std::string(kIniName), appPath + std::string(kIniName),
                        appPath + std::string(kIniName)},
                       0),
      AppDataPfad(appDataPath),
      m_appPath(appPath)
{
}

Result<std::unique_ptr<TTaviroIniFile>> TTaviroIniFile::create(const TaviroIniFileOptions& options)
{
    setStep(5000);
    // An explicit programFolder option takes precedence over the running program's folder.
    const std::string appPath = withSlash(
        (options.programFolder.empty() ? runningProgramFolder() : options.programFolder).string());

    setStep(5001);
    std::string appDataPath;
    std::string withoutHomeFolder; // why there is no user folder, and what to change
    // Precedence is the configHome option, then the platform's config folder, then the program
    // folder. Only the last case records why, and that reason is added to later messages.
    if (!options.configHome.empty()) {
        appDataPath = withSlash(options.configHome.string());
    } else if (auto config = AppDataVerzeichnis()) {
        appDataPath = withSlash(config->string());
    } else {
        appDataPath = appPath;
        withoutHomeFolder =
            config.error() + " (set HOME or XDG_CONFIG_HOME" +
            (options.configHomeOption.empty() ? std::string()
                                              : ", or give " + options.configHomeOption) +
            ")";
    }
    // Every case gets "Taviro/" appended; for example, a program folder /opt/x/ becomes
    // /opt/x/Taviro/.
    appDataPath += "Taviro/";

    setStep(5002);
    std::error_code error;
    std::filesystem::create_directories(appDataPath, error);
    // A folder that cannot be created is fatal unless readOnlyWithoutUserFolder is set; in that
    // case startup continues with a warning.
    if (error && !options.readOnlyWithoutUserFolder)
        return Error{appDataPath + ": cannot create the user's settings folder: " +
                     error.message() + (withoutHomeFolder.empty() ? "" : "; " + withoutHomeFolder)};
    if (error)
        logEntry(TMessageId::msgWarning,
                 appDataPath + ": cannot create the user's settings folder: " + error.message() +
                     "; this run reads the settings but cannot change them" +
                     (withoutHomeFolder.empty() ? "" : "; " + withoutHomeFolder));
    else if (!withoutHomeFolder.empty())
        logEntry(TMessageId::msgWarning, withoutHomeFolder + "; the user's settings are kept in " +
                                             appDataPath + " instead");

    setStep(5003);
    std::unique_ptr<TTaviroIniFile> settings(new TTaviroIniFile(appPath, appDataPath));

    setStep(5007);
    // The date can be injected through options; it only sets the year suffix of the Versandarchiv
    // folder.
    settings->readFolders(options.today ? options.today() : localToday());

    setStep(5008);
    return settings;
}

Status TTaviroIniFile::AssertInstance(const TaviroIniFileOptions& options)
{
    // Once an instance exists it is kept, and later options are ignored.
    if (Programmeinstellungen())
        return Status::success();
    auto settings = create(options);
    if (!settings)
        return Error{settings.error()};
    Programmeinstellungen().set(std::shared_ptr<TTaviroIniFile>(std::move(settings).value()));
    // The product-number labels of the phrase catalogue come from the settings
    // object while there is one.
    setNumberNameOptionsReader([]() -> std::optional<NumberNameOptions> {
        // The slot is read on every call, so the labels follow a replaced or cleared instance.
        TTaviroIniFile* current = Programmeinstellungen().get();
        if (current == nullptr)
            return std::nullopt;
        return NumberNameOptions{readText(current, setting::NumberNameString),
                                 readInteger(current, setting::NumberName)};
    });
    return Status::success();
}

void TTaviroIniFile::readFolders(const std::chrono::year_month_day& today)
{
    // Each row names the member to fill, its key, the member its default builds on and the
    // subfolder appended to it.
    struct FolderRow {
        std::string TTaviroIniFile::*field;
        std::string_view key;
        std::string TTaviroIniFile::*base;
        std::string_view subfolder;
    };
    // In reading order: each default builds on folders read before it.
    static constexpr FolderRow kFolders[] = {
        {&TTaviroIniFile::m_dataFolder, kDataFolderKey, &TTaviroIniFile::m_progverz, ""},
        {&TTaviroIniFile::Internverz, "DocDir", &TTaviroIniFile::m_dataFolder, "!Intern"},
        {&TTaviroIniFile::Debugverz, "DebugDir", &TTaviroIniFile::Internverz, "Debug"},
        {&TTaviroIniFile::Meldungsverz, "MessageDir", &TTaviroIniFile::Internverz, "Meldungen"},
        {&TTaviroIniFile::Satzarchivverz, "PhraseDir", &TTaviroIniFile::Internverz, "Satzarchiv"},
        {&TTaviroIniFile::Versandarchivverz, "SentDir", &TTaviroIniFile::Internverz,
         "Versandarchiv"},
        {&TTaviroIniFile::Tabellenverz, "TableDir", &TTaviroIniFile::Internverz, "Tabellen"},
        {&TTaviroIniFile::Emailtextverz, "EmailtextDir", &TTaviroIniFile::Internverz, "Emailtexte"},
        {&TTaviroIniFile::Exportinfoverz, "ExportinfoDir", &TTaviroIniFile::Internverz,
         "Exportinfos"},
        {&TTaviroIniFile::PhrasenExportinfoverz, "PhrasenExportinfoDir",
         &TTaviroIniFile::Exportinfoverz, "eSDScom"},
        {&TTaviroIniFile::GruppenExportinfoverz, "GruppenExportinfoDir",
         &TTaviroIniFile::Exportinfoverz, "Gruppen"},
        {&TTaviroIniFile::KoviProgverz, "KoviProgDir", &TTaviroIniFile::Internverz, "Kovi"},
        {&TTaviroIniFile::KomprimProgverz, "ComprProgDir", &TTaviroIniFile::Internverz, "Desktop"},
    };

    // The first row builds on m_progverz, so it must be set before the loop.
    m_progverz = m_appPath;
    for (const FolderRow& row : kFolders) {
        // An empty value would make the folder "/", the root of the file system.
        const std::string fallback = this->*row.base + std::string(row.subfolder);
        std::string value = ReadString(kTaviroSystem, row.key, fallback);
        // A key set to an empty value falls back the same way as a missing key.
        if (value.empty())
            value = fallback;
        if (row.field == &TTaviroIniFile::Versandarchivverz) {
            char year[8];
            // The year is zero-padded to four digits and appended before the slash, so the folder
            // ends with "Versandarchiv" followed by the year. A configured value gets the year
            // too.
            std::snprintf(year, sizeof year, "%04d", static_cast<int>(today.year()));
            value += year;
        }
        this->*row.field = withSlash(std::move(value));
        // Debugverz is read in an earlier row, so it is already set here. A failure to create it
        // is ignored.
        if (row.field == &TTaviroIniFile::Meldungsverz && DebuggerAktiv()) {
            std::error_code ignored;
            std::filesystem::create_directories(Debugverz, ignored);
        }
    }
}

void TTaviroIniFile::LieferungDatenpfadAktualisieren()
{
    std::error_code error;
    // An unset or non-existent delivery folder sends the last ini slot back to the program folder.
    const bool deliveryFolder =
        !LieferungDatenpfad.empty() && std::filesystem::is_directory(LieferungDatenpfad, error);
    const std::string folder = deliveryFolder ? withSlash(LieferungDatenpfad) : m_appPath;
    // A delivery's file comes from a third party: it presets document options, never where a
    // credential goes or whom to trust.
    SetFile(FileCount() - 1, folder + std::string(kIniName), deliveryFolder);
}

std::string TTaviroIniFile::FindDataset(std::string_view fileName) const
{
    // Without a delivery, data is looked up in the user's settings folder.
    if (LieferungDatenpfad.empty())
        return AppDataPfad;
    const std::string delivery = withSlash(LieferungDatenpfad);
    // A delivery outside the data folder has no mirror and is used as is.
    if (!delivery.starts_with(m_dataFolder))
        return delivery;
    // For example, data folder /d/, delivery /d/c/p/ and AppDataPfad /u/Taviro/ give the mirror
    // /u/Taviro/c/p/.
    const std::string mirror = AppDataPfad + delivery.substr(m_dataFolder.size());
    std::error_code error;
    const bool inMirror = std::filesystem::exists(mirror + std::string(fileName), error);
    const bool inDelivery = std::filesystem::exists(delivery + std::string(fileName), error);
    // The delivery is chosen only when the file exists there and not in the mirror. Every other
    // case, including a file in neither place, returns the mirror. A filesystem error counts as
    // "not found".
    return !inMirror && inDelivery ? delivery : mirror;
}

void TTaviroIniFile::LieferungPfadeAktualisieren(std::string_view ALieferung,
                                                 std::string_view AKunde)
{
    // Both names pass through folderName first, so a substituted name cannot add path levels or
    // name a parent folder.
    const std::string lieferung = folderName(ALieferung);
    const std::string customer = folderName(AKunde);
    struct PathRow {
        std::string TTaviroIniFile::*field;
        std::string_view key;
        std::string_view fallback; // below Datenverz
    };
    static constexpr PathRow kPaths[] = {
        {&TTaviroIniFile::KomprimDatenpfad, "ComprDataDir", "!Update/$c$"},
        {&TTaviroIniFile::UploadPfad, "UploadDir", "!Upload/$c$"},
        {&TTaviroIniFile::Pdfpfad, "PdfDir", "!Update/$c$/$p$"},
        {&TTaviroIniFile::LieferungDatenpfad, "ProdDataDir", "$c$/$p$"},
    };
    for (const PathRow& row : kPaths) {
        // Configured values are substituted as well as defaults. $p$ is replaced before $c$, so a
        // delivery name containing "$c$" is replaced again.
        std::string value =
            withSlash(ReadString(kTaviroSystem, row.key, m_dataFolder + std::string(row.fallback)));
        TeilstringErsetzen(value, "$p$", lieferung);
        TeilstringErsetzen(value, "$c$", customer);
        this->*row.field = std::move(value);
    }
    // This must come after the loop because it reads the newly set LieferungDatenpfad.
    LieferungDatenpfadAktualisieren();
}

void TTaviroIniFile::GruppenPfadeAktualisieren(std::string_view AGruppe,
                                               std::string_view ASprachliste, bool AIntern)
{
    std::string value = ReadString(kTaviroSystem, "GroupDataDir", m_dataFolder + "!Gruppen/$g$");
    if (!ASprachliste.empty()) {
        StringArray languages;
        std::size_t start = 0;
        for (;;) {
            // Splits on commas; at the last piece comma is npos, so substr takes the rest. A
            // trailing comma adds an empty name.
            const std::size_t comma = ASprachliste.find(',', start);
            languages.emplace_back(ASprachliste.substr(start, comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        // Sorting makes "en,de" and "de,en" give the same folder.
        std::ranges::sort(languages);
        value += "_" + StringArrayVerbinden(languages, "_", true);
    }
    if (AIntern)
        value += "_intern";
    // The suffixes are appended to the template before $g$ is replaced, so they follow the group
    // name only when $g$ ends the template.
    TeilstringErsetzen(value, "$g$", AGruppe);
    GruppenDatenpfad = withSlash(std::move(value));
}

Status TTaviroIniFile::SprachPfadeAktualisieren(std::string_view Sprache)
{
    std::string value = withSlash(ReadString(kTaviroSystem, "KoviDir", Internverz + "Kovi/$l$"));
    TeilstringErsetzen(value, "$l$", Sprache);
    Kovipfad = std::move(value);
    std::error_code error;
    // Kovipfad is already set when creation fails, so callers see the new path even with an error
    // status.
    std::filesystem::create_directories(Kovipfad, error);
    if (error)
        return Error{Kovipfad + ": cannot create the folder: " + error.message()};
    return Status::success();
}

std::string TTaviroIniFile::GetEmailtextverz(std::string_view ASprache) const
{
    // Emailtextverz already ends with a slash; for example, "de" gives ".../Emailtexte/de/".
    return withSlash(Emailtextverz + std::string(ASprache));
}

} // namespace core
