// The product side of the desktop controller: the current product, the product search and the
// document actions of the current product.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "batch/DocumentCatalogue.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "desktop/common/RefusalText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/common/UserMessage.h"
#include "desktop/mainwindow/IMainWindow.h"
#include "desktop/mainwindow/SelectedProduct.h"
#include "desktop/preview/IDocumentPreview.h"

namespace desktop {

namespace {

using Stammdaten = productdata::TKundenStammdaten;

using core::TAusgabeArt;

constexpr int kPhraseKeinDatenbestand = 1104; // "No delivery is chosen. Please choose ..."
constexpr int kPhraseTabellenFehlen = 386;    // "The delivery %s lacks %s, so Taviro can ..."

// A document of the current product that the preview shows: the action that searches first,
// its selected-product twin, the kind of search and the document's code in the catalogue,
// whose row gives the release columns. The shoulder label is searched and released as a
// safety data sheet.
struct ProduktDokument {
    std::string_view showAction;
    std::string_view chosenAction;
    TAusgabeArt searchText;
    std::string_view code;
};
constexpr ProduktDokument kProduktDokumente[] = {
    {"SdbAnzeigenAction", "GewaehltesSdbAnzeigenAction", TAusgabeArt::aaSdb, "SD"},
    {"EtikettAnzeigenAction", "GewaehltesEtikettAnzeigenAction", TAusgabeArt::aaEtikett, "ET"},
    {"SchulteretikettAnzeigenAction", "GewaehltesSchulteretikettAnzeigenAction",
     TAusgabeArt::aaSdb, "SE"},
    {"BaAnzeigenAction", "GewaehlteBaAnzeigenAction", TAusgabeArt::aaBa, "BA"},
    {"SicherheitsinformationAnzeigenAction", "GewaehlteSicherheitsinformationAnzeigenAction",
     TAusgabeArt::aaSichInfo, "SI"},
};

int modalesErgebnis(int dialogCode)
{
    return dialogCode == QDialog::Accepted ? core::modal::mrOk : core::modal::mrCancel;
}

} // namespace

void TActionDesktopController::connectProductActions()
{
    connectAction("TausendPunkteAction", [this] { ShowThousandPoints(); });
    connectAction("BlaetterDruckenAction", [this] { BlaetterDruckenZeigen(); });
    for (const ProduktDokument& dokument : kProduktDokumente) {
        connectAction(dokument.chosenAction,
                      [this, &dokument] { showSelectedDocument(dokument.code); });
        connectAction(dokument.showAction, [this, &dokument] {
            if (ProduktSuchenUndLaden(dokument.searchText) == core::modal::mrOk)
                showSelectedDocument(dokument.code);
        });
    }
    // The lists of the current delivery.
    for (const auto& [action, code] : {std::pair{"EntsorgungslisteAction", "EL"},
                                       std::pair{"TransportlisteAction", "TL"},
                                       std::pair{"LaborlisteAction", "LL"},
                                       std::pair{"SubstanzlisteAnzeigenAction", "PL"},
                                       std::pair{"GefahrstoffkatasterAction", "FL"}}) {
        connectAction(action, [this, code] { showList(code); });
    }
    connectAction("SuchenAusfuehrenAction",
                  [this] { ProduktSuchenUndLaden(core::TAusgabeArt::aaSonstige); });
    setProduktAnschluss({
        [this](const std::string& AKennung, const std::string& ALocale, const std::string& ALink) {
            return KundenDatensatzLaden(AKennung, ALocale, ALink);
        },
        [this] {
            const auto& record = m_currentProduct.KundenDatensatz();
            return record ? record->KundenDaten().QRURL : std::string();
        },
    });
}

core::Status TActionDesktopController::KundenDatensatzLaden(const std::string& AKennung,
                                                            const std::string& ALocale,
                                                            const std::string& ALink)
{
    if (auto status = m_currentProduct.KundenDatensatzLaden(AKennung, ALocale, ALink); !status)
        return core::Error{"product " + AKennung + " (" + ALocale + "): " + status.error()};
    reportProductLoaded();
    return core::Status::success();
}

// The main window follows every load, also one served from the cache, so its buttons always
// show the current product.
void TActionDesktopController::reportProductLoaded()
{
    IMainWindow* main = mainWindow();
    const auto& record = m_currentProduct.KundenDatensatz();
    if (main == nullptr || !record)
        return;
    const Stammdaten& data = record->KundenDaten();
    SelectedProduct produkt{
        data.Kennung,
        data.IsoLocale,
        data.Stoffnamen.empty() ? std::string() : data.Stoffnamen.front().Stoffname,
        {},
    };
    for (const batch::DocumentKind& art : batch::documentKinds()) {
        if (art.subject == batch::DocumentSubject::Product && batch::mayBeMade(art, data))
            produkt.dokumente.emplace_back(art.code);
    }
    main->KundenDatensatzGeladen(&produkt);
}

void TActionDesktopController::LieferungOeffnen(const std::filesystem::path& folder)
{
    const core::Status address = m_currentProduct.SetDelivery(folder);
    // A delivery that lacks a table has no products to find or print: said when it opens, not
    // first by the search. Its address is then no more than a consequence.
    if (const std::string missing = m_currentProduct.missingTables(); !missing.empty()) {
        const std::string& name = core::programmWerte().AktuelleLieferung;
        tellUser(
            core::screenMessage(kPhraseTabellenFehlen,
                                {"\"" + (name.empty() ? folder.string() : name) + "\"", missing}),
            core::TMsgDlgType::mtError);
    } else {
        tellUser(address);
    }
    core::programmWerte().AktuellerAnschriftKurzname =
        m_currentProduct.AnschriftDatensatz().AnschriftDaten().Kurzname;
    core::programmWerte().AktuellerAnschriftName =
        m_currentProduct.AnschriftDatensatz().AnschriftDaten().Anzeigename;
}

// Before a data area is open there is nothing to search or list: the user is told where to open
// one.
void TActionDesktopController::tellNoDeliveryChosen()
{
    tellUser(screenPhraseUtf8(kPhraseKeinDatenbestand), core::TMsgDlgType::mtInformation);
}

bool TActionDesktopController::deliveryChosen()
{
    if (!core::programmWerte().AktuellerLieferungspfad.empty())
        return true;
    tellNoDeliveryChosen();
    return false;
}

int TActionDesktopController::SuchenDialogOhneLaden(core::TAusgabeArt AAusgabeArt)
{
    if (!m_searchCustomerDialog)
        m_searchCustomerDialog = std::make_unique<TSuchenKundenDialog>();
    if (!m_searchCustomerDialog->Stammabfrage().HasDelivery()) {
        tellNoDeliveryChosen();
        return core::modal::mrCancel;
    }
    m_searchCustomerDialog->hide();
    m_searchCustomerDialog->setOutputKind(AAusgabeArt);
    return modalesErgebnis(m_searchCustomerDialog->exec());
}

// OK on an empty result names no product, so nothing is loaded and the search counts as not
// confirmed; a product that cannot be read is shown as an error and nothing opens.
int TActionDesktopController::ProduktSuchenUndLaden(core::TAusgabeArt AAusgabeArt)
{
    const int result = SuchenDialogOhneLaden(AAusgabeArt);
    if (result != core::modal::mrOk)
        return result;
    const TSuchenKundenDialog& dialog = *m_searchCustomerDialog;
    if (dialog.Kennung().empty())
        return core::modal::mrCancel;
    if (auto status = KundenDatensatzLaden(dialog.Kennung(), dialog.Land(), dialog.Link());
        !status) {
        reportError(status);
        return core::modal::mrCancel;
    }
    return result;
}

void TActionDesktopController::showList(std::string_view code)
{
    const batch::DocumentKind* art = batch::findDocumentKind(code);
    if (art != nullptr && art->subject == batch::DocumentSubject::Delivery && !deliveryChosen())
        return;
    reportOutputError(m_documentPreview != nullptr
                            ? m_documentPreview->ShowList(code)
                            : core::Error{"no document preview is connected"});
}

// Shows the current product's document when the product may have it (batch::findRefusal): a
// product that may not opens nothing and the user is told why, in the screen language. An error of the document's
// maker is shown and saved.
bool TActionDesktopController::showSelectedDocument(std::string_view code,
                                                          batch::DocumentRequest request)
{
    const auto& record = m_currentProduct.KundenDatensatz();
    const batch::DocumentKind* art = batch::findDocumentKind(code);
    if (!record || art == nullptr)
        return false;
    if (const auto refusal = batch::findRefusal(*art, record->KundenDaten())) {
        tellUser(refusalText(*refusal), core::TMsgDlgType::mtInformation);
        return false;
    }
    if (request.record == nullptr)
        request.record = record;
    const core::Status status = m_documentPreview != nullptr
                                    ? m_documentPreview->Show(code, std::move(request))
                                    : core::Error{"no document preview is connected"};
    reportOutputError(status);
    return status.ok();
}

} // namespace desktop
