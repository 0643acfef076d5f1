// The preview actions of the desktop controller beside the product and table documents: the
// customs list, the layout test page, the operating instructions of one storage place, the
// restricted substance list, the label of the current product, and printing the active
// preview; all documents are made through the document catalogue.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "desktop/preview/IDocumentPreview.h"
#include "desktop/mainwindow/IMainWindow.h"
#include "desktop/preview/TAusgabeForm.h"
#include "documents/lists/TSubstanzlisteOutput.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

namespace {

// This phrase is loaded as the header that reportOutputError puts before a preview's error text.
constexpr int kPhraseAusgabefensterFehler = 60;

} // namespace

void TActionDesktopController::ausgabeActionsVerbinden()
{
    connectAction("ZolllisteAction", [this] { showList("customs"); });
    connectAction("LayoutTestpageAction", [this] { showList("layouttest"); });
    connectAction("DruckenAction", [this] {
        // The print job's own message says what went wrong and what to do.
        if (TAusgabeForm* preview = aktiveVorschau())
            reportError(preview->DruckButtonClick(false));
    });
}

bool TActionDesktopController::GewaehltesEtikettAnzeigenIntern()
{
    return showSelectedDocument("ET");
}

core::Status TActionDesktopController::BetriebsanweisungAufrufen(
    const std::string& AKennung, const std::string& ALand, const std::string& AGeltungsbereich)
{
    // A failed load returns its status, and the previous product stays current.
    if (auto status = KundenDatensatzLaden(AKennung, ALand, ""); !status)
        return status;
    const auto& record = m_currentProduct.KundenDatensatz();
    // Instructions that are not released ("J") give success with no window opened, so callers
    // cannot tell the two outcomes apart by the status.
    if (!record || record->KundenDaten().FreiBa != "J")
        return core::Status::success();
    if (m_documentPreview == nullptr)
        return core::Error{"no document preview is connected"};
    batch::DocumentRequest request;
    request.record = record;
    request.scope = AGeltungsbereich;
    return m_documentPreview->Show("BA", std::move(request));
}

core::Status TActionDesktopController::SubstanzlisteEingeschraenktAnzeigen()
{
    // The dialog is created here when needed, so its query exists even if the search was never
    // shown; in that case it holds no search.
    if (!m_searchCustomerDialog)
        m_searchCustomerDialog = std::make_unique<TSuchenKundenDialog>();
    if (m_documentPreview == nullptr)
        return core::Error{"no document preview is connected"};
    auto preview = m_documentPreview->Oeffnen("PL", {});
    if (!preview)
        return core::Error{preview.error()};
    // Only a substance list document is restricted; any other document of that code is drawn
    // unrestricted.
    auto* list = dynamic_cast<documents::TSubstanzlisteOutput*>((*preview)->Instructions());
    if (list != nullptr)
        list->SetEingeschraenkt(true, &m_searchCustomerDialog->Stammabfrage());
    return m_documentPreview->DrawPreview(**preview);
}

layout::TOutputInstructionsBlatt::Datensatz TActionDesktopController::currentRecord() const
{
    return m_currentProduct.KundenDatensatz();
}

const productdata::TAnschriftDatensatz* TActionDesktopController::currentAddress() const
{
    // Unlike the base class, this never returns null; it points at the current product's address.
    return &m_currentProduct.AnschriftDatensatz();
}

TAusgabeForm* TActionDesktopController::aktiveVorschau() const
{
    IMainWindow* main = mainWindow();
    if (main == nullptr)
        return nullptr;
    const QMdiSubWindow* aktiv = main->mdiArea().currentSubWindow();
    // This is null when the current MDI child is not a document preview.
    return aktiv != nullptr ? qobject_cast<TAusgabeForm*>(aktiv->widget()) : nullptr;
}

void TActionDesktopController::reportOutputError(const core::Status& status)
{
    if (status)
        return;
    const std::string header =
        core::LocaleRes() ? std::string(core::LocaleRes()->LoadString(kPhraseAusgabefensterFehler))
                          : std::string();
    // Without a locale resource the header is empty and only the error text remains; a header "H"
    // with error "E" gives "H E".
    const std::string text = header.empty() ? status.error() : header + " " + status.error();
    if (core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    // The text is stored as visible, even when no logging dialog could show it.
    FehlerSpeichern(text, true);
}

} // namespace desktop
