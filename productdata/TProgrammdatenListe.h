#pragma once

#include "productdata/DeliveryFiles.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace productdata {

// One data area: a delivery of a customer and its folder.
class TTaviroDaten {
public:
    TTaviroDaten(std::filesystem::path APfad, std::string ALieferung, std::string AKunde)
        : Pfad(std::move(APfad)),
          Lieferung(std::move(ALieferung)),
          Kunde(std::move(AKunde))
    {
    }
    std::filesystem::path Pfad; // the delivery folder
    std::string Lieferung;      // unique over all customers
    std::string Kunde;          // name of the customer folder
};

// What switching the data area asks of the program above this layer.
class IDatenbereichWechsel {
public:
    virtual ~IDatenbereichWechsel() = default;
    // Closes the open document and tool windows before the data change.
    virtual void CloseWindow() = 0;
    // Points the product tables and the address record at the new folder.
    virtual void NeuerKunde() = 0;
};

// The data areas installed below one data root: customer folders, each with
// delivery folders that name themselves through a descriptor file whose second
// line is the delivery name.
class TProgrammdatenListe {
public:
    // The program's one list, created on first use.
    static TProgrammdatenListe& AssertInstance();

    // Scans the data root once; true when at least one data area was found.
    // Problems (descriptors in wrong places or unreadable, no data at all) are collected in
    // Fehlerliste and shown once. A descriptor that is no file (a folder, a device) or whose
    // first or second line is no text (bytes that are no UTF-8, a control character: random
    // bytes, a binary file) cannot be read: its delivery is left out and the file named in
    // Fehlerliste with what is wrong. One with a "key=value" line in
    // place of the name still registers its delivery under that line, and is named in a
    // warning shown once after the scan (Warnungen). A delivery name used twice (a
    // copied delivery folder) leaves the later folder out with a warning that names both folders
    // and what to change.
    bool ListeAufbauen(const std::filesystem::path& AVerzeichnis);
    // The command-line option the data root was given with (empty: the setting HomeDir). A
    // data root without deliveries is then reported in English, as the command line reports,
    // and the message tells what to give that option instead of which setting to change.
    void setDataRootOption(std::string option) { m_dataRootOption = std::move(option); }

    std::size_t DatenCount() const { return m_data.size(); }
    // Every data area found, in the order of their delivery names.
    std::vector<const TTaviroDaten*> Datenbereiche() const;
    // The area of a delivery name; logs "Unbekanntes Produkt" for unknown names.
    const TTaviroDaten* TaviroDaten(const std::string& ALieferung) const;
    bool KundeVorwaehlen(const std::string& AKunde);
    bool DatenbereichVorwaehlen(const std::string& ALieferungName);
    // Switches the program to the preselected area: closes the windows, makes it the
    // current area, remembers it for the next start ("AreaName" in "Taviro Login"),
    // puts its folder's settings on top and re-points the product data. False when
    // no area is preselected.
    bool DatenbestandSetzen(IDatenbereichWechsel& wechsel);

    const std::vector<std::string>& Kundenliste() const { return m_customerList; }
    const std::vector<std::string>& Lieferungsliste() const { return m_deliveryList; }
    const std::vector<std::string>& Fehlerliste() const { return m_errorList; }
    // The damaged descriptors of the last scan, each a sentence in the screen language.
    const std::vector<std::string>& Warnungen() const { return m_warnings; }
    const TTaviroDaten* VorwahlProdukt() const { return m_preselection; }
    bool VorwahlOk() const { return m_preselectionOk; }
    const std::string& AktKunde() const { return m_currentCustomer; }

    // The message shown after a scan that found problems: each file or folder that cannot be
    // read named with why on a line of its own, then the folders that hold a descriptor out of
    // place under the note that the installation has a wrong structure. When it found no
    // delivery at all, the
    // message says so in the screen language and names the data folder, the setting HomeDir and
    // the settings file to enter it in (or the option the data root was given with), and a
    // folder one level down that holds deliveries. A data folder that is itself a delivery or a
    // customer folder gets the folder HomeDir should name instead, and a delivery folder without
    // its descriptor is named as empty.
    std::string ErrorMessage() const;

private:
    // A phrase in the language the program reports in, or in English for a data root from the
    // command line.
    std::string message(int phrase, std::initializer_list<std::string_view> values) const;
    std::string noDataMessage() const;
    std::string folderHints() const;
    bool enterFolder(const std::filesystem::path& folder);
    void VerzeichnisDurchsuchen(const std::filesystem::path& folder, int tiefe,
                                const std::string& customer, const std::string& deliveryFolder);
    void Registrieren(const std::filesystem::path& folder, const std::string& customer);
    void LieferungVorwaehlen(const TTaviroDaten& bereich);

    std::map<std::string, std::unique_ptr<TTaviroDaten>> m_data;
    std::vector<std::string> m_customerList;
    std::vector<std::string> m_deliveryList;
    std::vector<std::string> m_errorList;
    std::vector<std::string> m_warnings;
    std::filesystem::path m_verzeichnis; // the data root as asked for
    std::string m_dataRootOption;
    // Folders one level below the data root that hold customers with deliveries: the data root
    // the settings probably meant.
    std::vector<std::string> m_tiefereWurzeln;
    // The data root holds a descriptor itself: it is a delivery folder.
    bool m_rootIsDelivery = false;
    // Deliveries directly below the data root: it is a customer folder.
    std::vector<std::string> m_deliveriesBelowRoot;
    // Folders where deliveries belong (customer/delivery) that hold no descriptor.
    std::vector<std::string> m_emptyDeliveryFolders;
    // Folders where deliveries belong that hold nothing at all: named as empty deliveries when
    // nothing else explains why no delivery was found.
    std::vector<std::string> m_bareDeliveryFolders;
    std::filesystem::path m_wurzel;  // the data root, links resolved
    std::set<std::string> m_besucht; // folders entered by the scan, links resolved
    std::string m_currentCustomer;
    const TTaviroDaten* m_preselection = nullptr;
    bool m_preselectionOk = false;
};

} // namespace productdata
