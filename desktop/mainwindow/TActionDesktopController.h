#pragma once

#include "batch/DocumentRequest.h"
#include "core/Globals.h"
#include "core/StringArray.h"
#include "desktop/mainwindow/CurrentProduct.h"
#include "desktop/start/HelpWindow.h"
#include "desktop/mainwindow/TActionController.h"
#include "desktop/dialogs/LabelOrder.h"
#include "desktop/start/TStartForm.h"
#include "desktop/search/TSuchenKundenDialog.h"
#include "productdata/TProgrammdatenListe.h"

#include <QPointer>

#include <filesystem>

namespace online {
class TServiceOrdavelModule;
}
namespace platform {
class PictureLibrary;
}

namespace desktop {

class IDocumentPreview;
class TAusgabeForm;
class TDruckenForm;
class TGefahrstoffkatasterForm;
class TVersandForm;
class TOrdavelAuftragForm;
class TWebAnmeldungForm;
enum class TModus;
class TOptionenForm;
class TPunkteForm;

// What the product side of the desktop offers the text commands: making a
// product current and reading the current product's web address. The
// controller connects its own product side at creation; when the loader is
// empty, "show:" for a product answers the unknown-command paragraph.
struct ProduktAnschluss {
    std::function<core::Status(const std::string& AKennung, const std::string& ALocale,
                               const std::string& ALink)>
        KundenDatensatzLaden;
    std::function<std::string()> QRURL;
};

// The desktop's controller: every action of the menus and bars, the screen
// language with the captions of all actions, the help pages, the MDI window
// actions, the error file "Error.txt" and the desktop's text commands
// ("show:", "set:", "online:", "help:", "edit:Mengen").
class TActionDesktopController : public TActionController {
    Q_OBJECT
public:
    // Loads the error file of the settings' application-data folder and sets
    // the captions in the screen language. `helpRoot` holds "<lang>/<id>.html".
    TActionDesktopController(std::shared_ptr<IShellOpener> shell, std::filesystem::path helpRoot,
                             QObject* parent = nullptr);
    ~TActionDesktopController() override;

    core::Result<std::string> BefehlAusfuehren(const std::string& protokoll,
                                               const std::string& text,
                                               const std::string& todo) override;

    // Records one error line: date and time, ": " (or " (hidden): ") and the message.
    void FehlerSpeichern(const std::string& AMessage, bool AVisible);
    // Writes the error lines to the error file, replacing it atomically.
    core::Status writeErrorFile() const;
    static std::filesystem::path errorFile();

    // Selects the screen language, stores it and renames every action.
    void SpracheWaehlen(const std::string& spr);
    virtual void SpracheWechseln();
    virtual void ProgrammendeErreicht() {}

    // Shows the help page of a context id (0: the contents) in the help window, which says so
    // when the page is missing; the index lists every page.
    void ShowHelp(int context);
    void HilfeIndexAnzeigen();
    // The help window once it was opened.
    HelpWindow* helpWindow() const { return m_helpWindow.data(); }

    // Shows the start page: the one open, or a new one.
    TStartForm* StartseiteZeigen();
    TStartForm* startseite() const { return m_startPage.data(); }
    // Runs the text command of a link of the start page; an error is shown.
    void HyperlinkSkriptAusfuehren(const std::string& ACommand);
    // Shows the options: those of the active preview, else the general options window.
    QWidget* ShowOptions();
    QWidget* optionenForm() const { return m_optionenForm.data(); }
    // Draws every open preview again, the last opened first.
    void DrawAllScreens();

    // Closes the MDI children that may close; the others stay.
    void CloseWindow();
    // Writes the full diagnostics report to "TaviroDebug.html" and opens it. A report that
    // ends early is an error, and the file written before stays as it was.
    core::Status WriteDebugFile();

    // A first start (no delivery open yet) opens the newest delivery, or for a command that
    // names product `kennung` the newest that holds it (productdata::newestDelivery); the start
    // page and every command reach a delivery by this one rule. True when a delivery is open
    // afterwards, or none is to be opened here (nothing switches data areas); false when there
    // is none to open, the user told where none holds the product; an error when the chosen
    // delivery cannot be opened.
    core::Result<bool> openFirstStartDelivery(std::string_view kennung = {});

    void setProduktAnschluss(ProduktAnschluss anschluss) { m_product = std::move(anschluss); }
    // Switches data areas for "set:Cust" and "set:Prod"; the main window by default.
    void setDatenbereichWechsel(productdata::IDatenbereichWechsel* wechsel) { m_wechsel = wechsel; }
    productdata::IDatenbereichWechsel* datenbereichWechsel() const { return m_wechsel; }

    // Makes product AKennung in ALocale the current product (ALink as on the chosen name row)
    // and shows it on the main window's product buttons. A read that fails gives the reader's
    // reasons and leaves the previous product current.
    core::Status KundenDatensatzLaden(const std::string& AKennung, const std::string& ALocale,
                                      const std::string& ALink);
    // The current product and address with the tables they are read from.
    CurrentProduct& currentProduct() { return m_currentProduct; }
    // Points the product and address tables at the opened delivery's folder and reads its
    // address. Table files the folder lacks are told to the user in the screen language, else an
    // address that cannot be read.
    void LieferungOeffnen(const std::filesystem::path& folder);
    // Shows the product search for a document kind and, when the user chose a product, makes
    // it current. The modal result: OK only when a product was chosen and loaded.
    int ProduktSuchenUndLaden(core::TAusgabeArt AAusgabeArt);
    // Shows the product search (created on first use and kept) without loading; the modal result.
    int SuchenDialogOhneLaden(core::TAusgabeArt AAusgabeArt);
    TSuchenKundenDialog* SuchenKundenDialog() const { return m_searchCustomerDialog.get(); }
    // Opens the "1000 points" calculator in the desktop's MDI area; products come from the
    // open delivery, its list opens in the document preview.
    TPunkteForm* ShowThousandPoints();
    // Opens the batch print window over the open delivery in the desktop's MDI area.
    TDruckenForm* BlaetterDruckenZeigen();
    // Opens the register window of the local tables, or shows the one open.
    TGefahrstoffkatasterForm* ShowSubstanceRegister();
    TGefahrstoffkatasterForm* substanceRegister() const;
    // Opens a dispatch log window.
    TVersandForm* DatenversandZeigen();
    // Fill the worker protection category matrix and the regulatory status of a record.
    static void EinstufungsmatrixInitialisieren(layout::TTabelleOutput& AInst,
                                                const productdata::TKundenDatensatz& AKundenDatensatz);
    static void RegulStatusInitialisieren(layout::TTabelleOutput& AInst,
                                          const productdata::TKundenDatensatz& AKundenDatensatz);
    // Opens the label preview of the current product when its label is released; true exactly
    // when it opened it.
    bool GewaehltesEtikettAnzeigenIntern();
    // Makes the product current in that locale and, when its operating instructions are
    // released, opens them for one storage place (AGeltungsbereich).
    core::Status BetriebsanweisungAufrufen(const std::string& AKennung, const std::string& ALand,
                                           const std::string& AGeltungsbereich);
    // Opens the substance list of the products the product search found last.
    core::Status SubstanzlisteEingeschraenktAnzeigen();
    // Writes the menu entries of the program and its help (see TProgrammsymbole).
    core::Status ProgrammsymboleErzeugen();
    // Opens the ERP order window in the desktop's MDI area, or brings the one open to the front.
    TOrdavelAuftragForm* ShowOrdavelOrder();
    // The label of an order line: loads the material in the first locale, writes the order's
    // label fields into a copy of its record and shows the label when it is released. The
    // error says why no label opened.
    core::Status AuftragsEtikettZeigen(const LabelOrder& order);
    // The ERP client of the order window (borrowed); none: the program's global client.
    void setOrdavel(online::TServiceOrdavelModule* ordavel) { m_ordavel = ordavel; }
    // The program's pictures the batch window draws with (borrowed); none: it reads them itself.
    void setPictures(platform::PictureLibrary* pictures) { m_pictures = pictures; }
    // Opens a portal login window in the mode in the desktop's MDI area.
    TWebAnmeldungForm* ShowWebLogin(TModus modus);

protected:
    layout::TOutputInstructionsBlatt::Datensatz currentRecord() const override;
    const productdata::TAnschriftDatensatz* currentAddress() const override;

private:
    void actionsAnlegen();
    void ausgabeActionsVerbinden();
    // The preview of the main window's current MDI child; none when that is another window.
    TAusgabeForm* aktiveVorschau() const;
    // Shows why a preview could not open and records it in the error lines.
    void reportOutputError(const core::Status& status);
    void eigeneActionsVerbinden();
    void fensterActionsVerbinden();
    void runAction(std::string_view name);
    void reportError(const core::Status& status);
    core::Result<bool> showBefehl(const core::StringArray& args);
    bool setBefehl(const std::string& text, const core::StringArray& args);
    // Opens the data area of a delivery name and keeps the screen language; false when the
    // name is no data area or nothing switches data areas.
    bool lieferungOeffnen(const std::string& ALieferung);
    core::Status helpBefehl(const std::string& text);
    core::Status onlineBefehl(const std::string& text);
    void connectProductActions();
    void connectTableActions();
    void onlineActionsVerbinden();
    // Shows a list of the current delivery by its code; an error is shown and saved. Before a
    // delivery is open the user is told to choose one.
    void showList(std::string_view code);
    // Whether a delivery is open; when none is, the user is told to choose one on the start page.
    bool deliveryChosen();
    void tellNoDeliveryChosen();
    // Shows the current product's document of the catalogue code, made from the request
    // with the current record; true when it opened the document.
    bool showSelectedDocument(std::string_view code, batch::DocumentRequest request = {});
    void reportProductLoaded();

    std::filesystem::path m_helpRoot;
    QPointer<HelpWindow> m_helpWindow;
    QPointer<TStartForm> m_startPage;
    QPointer<QWidget> m_optionenForm;
    bool m_optionenEigen = false;
    ProduktAnschluss m_product;
    productdata::IDatenbereichWechsel* m_wechsel = nullptr;
    CurrentProduct m_currentProduct;
    std::unique_ptr<TSuchenKundenDialog> m_searchCustomerDialog;
    QPointer<QWidget> m_substanceRegister;
    QPointer<TOrdavelAuftragForm> m_ordavelOrderForm;
    online::TServiceOrdavelModule* m_ordavel = nullptr;
    platform::PictureLibrary* m_pictures = nullptr;
};

} // namespace desktop
