#include "productdata/TProgrammdatenListe.h"

#include "core/CaseInsensitive.h"
#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/ProgramSettings.h"
#include "core/TTaviroIniFile.h"
#include "platform/file/AtomicFile.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace productdata {

namespace {

void insertSorted(std::vector<std::string>& list, const std::string& entry)
{
    const auto at = std::lower_bound(list.begin(), list.end(), entry);
    if (at == list.end() || *at != entry)
        list.insert(at, entry);
}

std::string folderText(const std::filesystem::path& folder)
{
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

// The entries of a folder sorted by name, without those starting with "." or "!"; `fehler`
// tells why the folder could not be read (whole).
std::vector<std::filesystem::directory_entry> entries(const std::filesystem::path& folder,
                                                      std::error_code& fehler)
{
    std::vector<std::filesystem::directory_entry> list;
    fehler.clear();
    for (std::filesystem::directory_iterator it(folder, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name.front() != '.' && name.front() != '!')
            list.push_back(*it);
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return list;
}

std::string inQuotes(const std::string& entry)
{
    if (entry.find_first_of(" \"") == std::string::npos)
        return entry;
    std::string text = "\"";
    for (char c : entry)
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

constexpr std::string_view kNoValidData = "No valid data found.";

// The hints for a data root one level too high and for an empty delivery folder.
constexpr int kPhraseWurzelIstLieferung = 1261;     // "%s is itself a delivery. HomeDir ..."
constexpr int kPhraseWurzelIstKunde = 1270;         // "%s is a customer folder. HomeDir ..."
constexpr int kPhraseLeererLieferungsordner = 1273; // "The delivery folder %s is empty ..."
constexpr std::string_view kProductTableExtension = ".cds";
// "The delivery description %s is damaged, so Taviro shows the delivery as %s. ..."
constexpr int kPhraseDeskriptorBeschaedigt = 389;

// Why a line of a descriptor is no text, said after "line N "; nothing for a line of text. A
// descriptor is a few lines of UTF-8 text: bytes that are no UTF-8 or a control character other
// than the tab (C0, DEL, C1; random bytes and binary files hold them) mean the file is not one.
std::optional<std::string> whyNoText(std::string_view line)
{
    for (std::size_t pos = 0; pos < line.size();) {
        char32_t c = 0;
        if (!platform::nextCodePoint(line, pos, c))
            return "holds bytes that are no UTF-8 text";
        if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F))
            return "holds a control character";
    }
    return std::nullopt;
}

// A line of the descriptor without its line end.
std::string nextLine(std::istream& in)
{
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The descriptor's second line names the delivery. A "key=value" line standing in its place (the
// name line lost, "Kunde=Nordhalde Chemie GmbH" moved up) is damage: the delivery is still listed
// under that line, and the user is told.
bool nameLineDamaged(std::string_view line)
{
    const std::size_t key = line.find('=');
    return key != std::string_view::npos && key > 0 &&
           std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(key),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool isDeliveryFolder(const std::filesystem::path& folder)
{
    std::error_code fehler;
    return std::filesystem::is_regular_file(folder / kDeliveryDescriptorFile, fehler);
}

// A folder without a descriptor that holds product tables is a delivery folder that lacks its
// descriptor; any other (a build's or a tool's folder, an empty one) is no delivery at all.
bool holdsProductTables(const std::filesystem::path& folder)
{
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(folder, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        if (core::equalsIgnoringCase(it->path().extension().string(), kProductTableExtension) &&
            it->is_regular_file(fehler))
            return true;
    }
    return false;
}

// Why the data root gives no data area, in the screen language.
constexpr int kPhraseWurzelFehlt = 1133;      // "The data folder %s does not exist."
constexpr int kPhraseWurzelKeinOrdner = 1127; // "The data folder %s is not a folder."
constexpr int kPhraseOrdnerUnlesbar = 1165;   // "The folder %s cannot be read: %s"

// The texts of the message for a data root without deliveries, by screen language.
struct NoDataTexts {
    const char* keineDaten;
    const char* tiefer;
    const char* enter;
    const char* dateiFehlt;
};
constexpr NoDataTexts kKeineDatenDeutsch = {
    "Taviro findet keinen Datenbestand im Datenordner",
    "Datenbestände liegen eine Ebene tiefer, in",
    "Tragen Sie den Ordner, der Ihre Kundenordner mit den Datenbeständen enthält, als "
    "HomeDir im Abschnitt [Taviro System] der Einstellungsdatei ein:",
    "Die Datei gibt es noch nicht; legen Sie sie an.",
};
constexpr NoDataTexts kKeineDatenEnglisch = {
    "Taviro finds no delivery in the data folder",
    "Deliveries lie one level deeper, in",
    "Enter the folder that holds your customer folders with their deliveries as HomeDir in "
    "section [Taviro System] of the settings file:",
    "The file does not exist yet; create it.",
};

// A data root given on the command line: what to give the option instead.
constexpr std::string_view kOptionGeben =
    "the folder that holds your customer folders with their deliveries.";

} // namespace

TProgrammdatenListe& TProgrammdatenListe::AssertInstance()
{
    static TProgrammdatenListe programmdaten;
    return programmdaten;
}

bool TProgrammdatenListe::ListeAufbauen(const std::filesystem::path& AVerzeichnis)
{
    m_data.clear();
    m_preselection = nullptr;
    m_preselectionOk = false;
    m_currentCustomer.clear();
    m_customerList.clear();
    m_deliveryList.clear();
    m_errorList.clear();
    m_warnings.clear();
    m_verzeichnis = AVerzeichnis;
    m_tiefereWurzeln.clear();
    m_rootIsDelivery = false;
    m_deliveriesBelowRoot.clear();
    m_emptyDeliveryFolders.clear();
    m_bareDeliveryFolders.clear();
    m_wurzel.clear();
    m_besucht.clear();
    std::error_code fehler;
    const auto status = std::filesystem::status(AVerzeichnis, fehler);
    const std::string inQuotationMarks = "\"" + folderText(AVerzeichnis) + "\"";
    if (!std::filesystem::exists(status))
        m_errorList.push_back(message(kPhraseWurzelFehlt, {inQuotationMarks}));
    else if (!std::filesystem::is_directory(status))
        m_errorList.push_back(message(kPhraseWurzelKeinOrdner, {inQuotationMarks}));
    else if (enterFolder(AVerzeichnis))
        VerzeichnisDurchsuchen(AVerzeichnis, 0, {}, {});
    if (m_data.empty())
        m_errorList.emplace_back(kNoValidData);
    core::ILogging* logging = core::Logging().get();
    if (!m_errorList.empty() && logging != nullptr)
        logging->ModalerDialog(ErrorMessage(), core::TMsgDlgType::mtError,
                               core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    if (!m_warnings.empty() && logging != nullptr) {
        std::string text;
        for (const std::string& warning : m_warnings)
            text += (text.empty() ? "" : "\r\n") + warning;
        logging->ModalerDialog(text, core::TMsgDlgType::mtWarning,
                               core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    }
    return !m_data.empty();
}

std::string TProgrammdatenListe::message(int phrase,
                                         std::initializer_list<std::string_view> values) const
{
    return m_dataRootOption.empty() ? core::screenMessage(phrase, values)
                                    : core::englishMessage(phrase, values);
}

std::string TProgrammdatenListe::ErrorMessage() const
{
    if (m_data.empty())
        return noDataMessage();
    // A file or folder named with what is wrong with it (a delivery's descriptor that cannot be
    // read, a folder that cannot be listed) is a sentence on a line of its own. Descriptors out
    // of place, each named by its folder, mean the installation is laid out wrongly.
    std::string sentences;
    std::string folders;
    for (const std::string& zeile : m_errorList) {
        if (zeile.ends_with('/'))
            folders += (folders.empty() ? "" : " ") + inQuotes(zeile);
        else
            sentences += (sentences.empty() ? "" : "\r\n") + zeile;
    }
    if (folders.empty())
        return sentences;
    return sentences + (sentences.empty() ? "" : "\r\n") +
           "Your Taviro installation has a wrong structure. Please reinstall or contact "
           "Brennick with this info:\r\n" +
           folders;
}

// Why the data root holds no delivery where one was found one level too high, and which
// folder HomeDir should name instead; each on a line of its own.
std::string TProgrammdatenListe::folderHints() const
{
    // The data root without a trailing "/", so its parent is the folder above it.
    std::filesystem::path wurzel = m_verzeichnis.lexically_normal();
    if (wurzel.filename().empty())
        wurzel = wurzel.parent_path();
    const auto inCharacters = [](const std::string& pfad) { return "\"" + pfad + "\""; };
    std::string text;
    if (m_rootIsDelivery)
        text += "\r\n" + message(kPhraseWurzelIstLieferung,
                                 {inCharacters(folderText(wurzel)),
                                  inCharacters(folderText(wurzel.parent_path().parent_path()))});
    else if (!m_deliveriesBelowRoot.empty())
        text += "\r\n" +
                message(kPhraseWurzelIstKunde, {inCharacters(folderText(wurzel)),
                                                inCharacters(folderText(wurzel.parent_path()))});
    // Below a delivery or customer folder, the folders two levels down are no delivery folders.
    if (!text.empty())
        return text;
    // A folder that holds nothing at all is named where it is all the data folder offers; beside
    // deliveries one level deeper it is a folder of another purpose.
    std::vector<std::string> empty = m_emptyDeliveryFolders;
    if (empty.empty() && m_tiefereWurzeln.empty())
        empty = m_bareDeliveryFolders;
    for (const std::string& folder : empty)
        text += "\r\n" + message(kPhraseLeererLieferungsordner,
                                 {inCharacters(folder), std::string(kDeliveryDescriptorFile)});
    return text;
}

std::string TProgrammdatenListe::noDataMessage() const
{
    const bool fromOption = !m_dataRootOption.empty();
    const bool deutsch = !fromOption && !core::reportsInEnglish() && core::LocaleRes() &&
                         core::LocaleRes()->GetLocale().starts_with("de");
    const NoDataTexts& t = deutsch ? kKeineDatenDeutsch : kKeineDatenEnglisch;
    std::filesystem::path einstellungen;
    if (const core::TTaviroIniFile* settings = core::Programmeinstellungen().get())
        einstellungen = settings->GetFileName(0);
    std::string text = std::string(t.keineDaten) + " \"" + folderText(m_verzeichnis) + "\".";
    for (std::size_t i = 0; i < m_tiefereWurzeln.size(); ++i)
        text += std::string(i == 0 ? std::string(" ") + t.tiefer + " " : ", ") + "\"" +
                m_tiefereWurzeln[i] + "\"" + (i + 1 == m_tiefereWurzeln.size() ? "." : "");
    // The hints name HomeDir; a data root from the command line gets the option's advice.
    if (!fromOption)
        text += folderHints();
    if (fromOption) {
        text += "\r\nGive " + m_dataRootOption + " " + std::string(kOptionGeben);
    } else if (!einstellungen.empty()) {
        std::error_code fehler;
        text += "\r\n" + std::string(t.enter) + " \"" + einstellungen.string() + "\".";
        if (!std::filesystem::exists(einstellungen, fehler))
            text += std::string(" ") + t.dateiFehlt;
    }
    // What the scan met besides: a missing or unreadable folder, a descriptor out of place that
    // the hints above do not explain.
    const bool erklaert = m_rootIsDelivery || !m_deliveriesBelowRoot.empty();
    // A folder stands as it is (quoted where it has blanks), a sentence on a line of its own.
    std::string details;
    for (const std::string& zeile : m_errorList) {
        if (zeile == kNoValidData || (erklaert && isDeliveryFolder(zeile)))
            continue;
        const bool folder = zeile.ends_with('/');
        details += (details.empty() ? ""
                    : folder        ? " "
                                    : "\r\n") +
                   (folder ? inQuotes(zeile) : zeile);
    }
    if (!details.empty())
        text += "\r\n" + details;
    return text;
}

// Enters a folder once: true when the scan may list it. A folder reached again (through
// a link to "." or to a folder seen before) or lying outside the data root (a link that
// leads above it) is not entered, so links can neither loop nor widen the scan.
bool TProgrammdatenListe::enterFolder(const std::filesystem::path& folder)
{
    std::error_code fehler;
    const std::filesystem::path echt = std::filesystem::canonical(folder, fehler);
    if (fehler)
        return false;
    if (m_wurzel.empty())
        m_wurzel = echt;
    const auto [wurzelEnde, _] =
        std::mismatch(m_wurzel.begin(), m_wurzel.end(), echt.begin(), echt.end());
    if (wurzelEnde != m_wurzel.end())
        return false;
    return m_besucht.insert(echt.string()).second;
}

// Depth 0 is the data root, 1 a customer folder, 2 a delivery folder and 3 a folder
// below a delivery folder, listed only to report a descriptor put there by mistake.
// Deeper folders belong to no level of the layout and are not listed.
void TProgrammdatenListe::VerzeichnisDurchsuchen(const std::filesystem::path& folder, int tiefe,
                                                 const std::string& customer,
                                                 const std::string& deliveryFolder)
{
    constexpr int kTiefsteEbene = 3;
    std::error_code readError;
    const auto list = entries(folder, readError);
    // A folder that cannot be listed (no permission) hides what it holds: say so.
    if (readError)
        m_errorList.push_back(message(kPhraseOrdnerUnlesbar,
                                      {"\"" + folderText(folder) + "\"", readError.message()}));
    bool deskriptor = false;
    for (const auto& entry : list) {
        const std::string name = entry.path().filename().string();
        std::error_code fehler;
        deskriptor = deskriptor || name == kDeliveryDescriptorFile;
        // A delivery's descriptor that is a folder is read as the file it should be, which
        // names it and what is wrong; entering it would hide the delivery without a word.
        if (entry.is_directory(fehler) && !(tiefe == 2 && name == kDeliveryDescriptorFile)) {
            if (tiefe < kTiefsteEbene && enterFolder(entry.path()))
                VerzeichnisDurchsuchen(entry.path(), tiefe + 1, tiefe == 0 ? name : customer,
                                       tiefe == 1 ? name : deliveryFolder);
            continue;
        }
        if (name != kDeliveryDescriptorFile)
            continue;
        if (tiefe == 2) {
            Registrieren(folder, customer);
        } else if (tiefe == kTiefsteEbene && !isDeliveryFolder(folder.parent_path())) {
            // A delivery one level too deep: the data root is probably the folder above it.
            insertSorted(m_tiefereWurzeln, folderText(folder.parent_path().parent_path()));
        } else {
            // One level too high: the data root is a delivery or a customer folder.
            if (tiefe == 0)
                m_rootIsDelivery = true;
            else if (tiefe == 1)
                insertSorted(m_deliveriesBelowRoot, folderText(folder));
            m_errorList.push_back(folderText(folder));
        }
    }
    if (tiefe == 2 && !deskriptor && !readError && !isDeliveryFolder(folder.parent_path())) {
        if (holdsProductTables(folder))
            m_emptyDeliveryFolders.push_back(folderText(folder));
        else if (list.empty())
            m_bareDeliveryFolders.push_back(folderText(folder));
    }
}

void TProgrammdatenListe::Registrieren(const std::filesystem::path& folder,
                                       const std::string& customer)
{
    const std::filesystem::path deskriptor = folder / kDeliveryDescriptorFile;
    const core::Result<std::string> content =
        platform::readWholeFile(deskriptor, kMaxDescriptorBytes);
    if (!content) {
        m_errorList.push_back(content.error());
        return;
    }
    std::istringstream in(*content);
    const std::string erste = nextLine(in);
    const std::string zweite = nextLine(in);
    // The file kind and the name are text: a file that holds other bytes there names nothing.
    for (const auto& [nummer, zeile] : {std::pair{1, &erste}, std::pair{2, &zweite}}) {
        if (const std::optional<std::string> why = whyNoText(*zeile)) {
            m_errorList.push_back(deskriptor.string() + ": cannot be read: line " +
                                  std::to_string(nummer) + " " + *why);
            return;
        }
    }
    const std::string delivery = zweite.empty() ? folder.filename().string() : zweite;
    if (nameLineDamaged(zweite))
        m_warnings.push_back(message(kPhraseDeskriptorBeschaedigt,
                                     {"\"" + deskriptor.string() + "\"", "\"" + delivery + "\""}));

    // A copied delivery folder names the same delivery: the first folder stands. Nothing is
    // wrong with the installation, so this is a warning that tells how to have both.
    const auto vorhanden = m_data.find(delivery);
    if (vorhanden != m_data.end()) {
        core::logEntry(core::TMessageId::msgWarning,
                       folderText(folder) + ": left out: delivery \"" + delivery +
                           "\" is already installed in " + folderText(vorhanden->second->Pfad) +
                           "; to use both, give this one another name in the second line of its " +
                           std::string(kDeliveryDescriptorFile) +
                           ", or remove the folder if it is a copy");
        return;
    }
    m_data.emplace(delivery, std::make_unique<TTaviroDaten>(folder, delivery, customer));
    insertSorted(m_customerList, customer);
    insertSorted(m_deliveryList, delivery);
}

std::vector<const TTaviroDaten*> TProgrammdatenListe::Datenbereiche() const
{
    std::vector<const TTaviroDaten*> bereiche;
    bereiche.reserve(m_data.size());
    for (const auto& eintrag : m_data)
        bereiche.push_back(eintrag.second.get());
    return bereiche;
}

const TTaviroDaten* TProgrammdatenListe::TaviroDaten(const std::string& ALieferung) const
{
    const auto it = m_data.find(ALieferung);
    if (it != m_data.end())
        return it->second.get();
    core::logEntry(core::TMessageId::msgSoftware, "Unbekanntes Produkt \"" + ALieferung + "\"!");
    return nullptr;
}

bool TProgrammdatenListe::KundeVorwaehlen(const std::string& AKunde)
{
    if (AKunde == m_currentCustomer)
        return !m_deliveryList.empty();
    m_currentCustomer = AKunde;
    core::programmWerte().AktuellerKunde = AKunde;
    m_deliveryList.clear();
    for (const auto& [name, bereich] : m_data) {
        if (AKunde.empty() || bereich->Kunde == AKunde)
            m_deliveryList.push_back(name);
    }
    if (m_deliveryList.empty())
        return false;
    const std::string& aktuelle = core::programmWerte().AktuelleLieferung;
    const bool aktuelleDabei =
        std::binary_search(m_deliveryList.begin(), m_deliveryList.end(), aktuelle);
    LieferungVorwaehlen(*m_data.at(aktuelleDabei ? aktuelle : m_deliveryList.front()));
    return true;
}

bool TProgrammdatenListe::DatenbereichVorwaehlen(const std::string& ALieferungName)
{
    const TTaviroDaten* bereich = TaviroDaten(ALieferungName);
    if (bereich == nullptr)
        return false;
    LieferungVorwaehlen(*bereich);
    return true;
}

void TProgrammdatenListe::LieferungVorwaehlen(const TTaviroDaten& bereich)
{
    m_preselection = &bereich;
    core::programmWerte().AktuelleLieferung = bereich.Lieferung;
    KundeVorwaehlen(bereich.Kunde);
    m_preselectionOk = true;
}

bool TProgrammdatenListe::DatenbestandSetzen(IDatenbereichWechsel& wechsel)
{
    if (!m_preselectionOk || m_preselection == nullptr)
        return false;
    wechsel.CloseWindow();
    core::ProgrammWerte& values = core::programmWerte();
    values.AktuelleLieferung = m_preselection->Lieferung;
    values.AktuellerLieferungspfad = folderText(m_preselection->Pfad);
    if (core::TTaviroIniFile* settings = core::Programmeinstellungen().get()) {
        if (auto status =
                core::writeText(*settings, core::setting::AreaName, values.AktuelleLieferung);
            !status)
            core::logEntry(core::TMessageId::msgWarning, status.error());
        settings->LieferungDatenpfad = values.AktuellerLieferungspfad;
        settings->LieferungDatenpfadAktualisieren();
    }
    wechsel.NeuerKunde();
    return true;
}

} // namespace productdata
