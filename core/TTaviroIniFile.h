#pragma once

#include "core/DateHelpers.h"
#include "core/Result.h"
#include "core/ServiceSlot.h"
#include "core/TCascadedIniFile.h"

#include <filesystem>
#include <memory>
#include <string>

namespace core {

// Where the settings object looks for its files; every member has a default.
struct TaviroIniFileOptions {
    std::filesystem::path programFolder; // empty: the running program's folder
    std::filesystem::path configHome;    // empty: AppDataVerzeichnis()
    TodaySource today;                   // empty: localToday()
    // How the front end lets the user name the folder of configHome, for messages
    // ("--config-home DIR"); empty when it does not.
    std::string configHomeOption = {};
    // A run that only reads settings (a headless batch of a service account) goes on without the
    // user's settings folder when it cannot be made: that layer reads as empty and refuses every
    // write. Otherwise creation fails at that step.
    bool readOnlyWithoutUserFolder = false;
};

// The key of section "Taviro System" that names the data folder, below which the deliveries lie.
inline constexpr std::string_view kDataFolderKey = "HomeDir";

// The program's settings: the cascade of three "Taviro.ini" files (0 the
// user's, 1 the program folder's, 2 the current delivery's, which is the
// program folder's until a delivery with its own folder is chosen) and the
// program's folders, worked out once at creation from section "Taviro
// System". Every folder ends with "/".
class TTaviroIniFile : public TCascadedIniFile {
public:
    // Builds the settings object; each step sets StartSchritt first, so a
    // failure names the step.
    static Result<std::unique_ptr<TTaviroIniFile>> create(const TaviroIniFileOptions& options = {});
    // Creates the settings object into Programmeinstellungen() on the first call.
    static Status AssertInstance(const TaviroIniFileOptions& options = {});

    const std::string& Datenverz() const { return m_dataFolder; }
    const std::string& Progverz() const { return m_progverz; }

    // Layer 2 becomes "Taviro.ini" in LieferungDatenpfad when that folder
    // exists, a foreign layer (TCascadedIniFile::SetFile), else the program
    // folder's file again.
    void LieferungDatenpfadAktualisieren();

    // The folder of the user's local data file of the current delivery: the
    // user's mirror of the delivery folder, unless the file is only in the
    // delivery folder itself. A delivery folder outside the data root has no
    // mirror; then the delivery folder is the answer.
    std::string FindDataset(std::string_view fileName) const;

    // The folders of one delivery (ALieferung of customer AKunde), from "Taviro System" with
    // "$c$" and "$p$" standing for the customer's and the delivery's file-safe names (an empty
    // name becomes "-LEER-"): KomprimDatenpfad, UploadPfad, Pdfpfad and LieferungDatenpfad;
    // then layer 2 follows the new delivery folder.
    void LieferungPfadeAktualisieren(std::string_view ALieferung, std::string_view AKunde);
    // GruppenDatenpfad of a product group, with its comma-separated languages sorted and
    // appended by "_", and "_intern" for an internal group.
    void GruppenPfadeAktualisieren(std::string_view AGruppe, std::string_view ASprachliste,
                                   bool AIntern);
    // Kovipfad of a language; the folder is created.
    Status SprachPfadeAktualisieren(std::string_view Sprache);
    // The e-mail text folder of a language.
    std::string GetEmailtextverz(std::string_view ASprache) const;

    std::string AppDataPfad;
    std::string LieferungDatenpfad;
    std::string Internverz;
    std::string Meldungsverz;
    std::string Debugverz;
    std::string Exportinfoverz;
    std::string PhrasenExportinfoverz;
    std::string GruppenExportinfoverz;
    std::string Emailtextverz;
    std::string Tabellenverz;
    std::string Versandarchivverz;
    std::string Satzarchivverz;
    std::string KomprimProgverz;
    std::string KoviProgverz;
    std::string KomprimDatenpfad;
    std::string UploadPfad;
    std::string Pdfpfad;
    std::string GruppenDatenpfad;
    std::string Kovipfad;

private:
    TTaviroIniFile(const std::string& appPath, const std::string& appDataPath);
    void readFolders(const std::chrono::year_month_day& today);

    std::string m_appPath;
    std::string m_dataFolder;
    std::string m_progverz;
};

// The one settings object of the program; empty until AssertInstance.
ServiceSlot<TTaviroIniFile>& Programmeinstellungen();

} // namespace core
