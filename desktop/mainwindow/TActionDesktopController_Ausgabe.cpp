// The preview actions of the desktop controller beside the product and table documents: the
// customs list, the layout test page, the operating instructions of one storage place, the
// restricted substance list, the label of the current product, and printing the active
// preview; all documents are made through the document catalogue.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "desktop/preview/IDokumentVorschau.h"
#include "desktop/mainwindow/IHauptfenster.h"
#include "desktop/preview/TAusgabeForm.h"
#include "documents/lists/TSubstanzlisteOutput.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

namespace {

constexpr int kPhraseAusgabefensterFehler = 60;

} // namespace

void TActionDesktopController::ausgabeActionsVerbinden()
{
    connectAction("ZolllisteAction", [this] { listeAnzeigen("customs"); });
    connectAction("LayoutTestpageAction", [this] { listeAnzeigen("layouttest"); });
    connectAction("DruckenAction", [this] {
        // The print job's own message says what went wrong and what to do.
        if (TAusgabeForm* vorschau = aktiveVorschau())
            fehlerMelden(vorschau->DruckButtonClick(false));
    });
}

bool TActionDesktopController::GewaehltesEtikettAnzeigenIntern()
{
    return gewaehltesDokumentAnzeigen("ET");
}

core::Status TActionDesktopController::BetriebsanweisungAufrufen(
    const std::string& AKennung, const std::string& ALand, const std::string& AGeltungsbereich)
{
    if (auto status = KundenDatensatzLaden(AKennung, ALand, ""); !status)
        return status;
    const auto& record = m_aktuellesProdukt.KundenDatensatz();
    if (!record || record->KundenDaten().FreiBa != "J")
        return core::Status::success();
    if (m_dokumentVorschau == nullptr)
        return core::Error{"no document preview is connected"};
    batch::DocumentRequest request;
    request.record = record;
    request.scope = AGeltungsbereich;
    return m_dokumentVorschau->Zeigen("BA", std::move(request));
}

core::Status TActionDesktopController::SubstanzlisteEingeschraenktAnzeigen()
{
    if (!m_suchenKundenDialog)
        m_suchenKundenDialog = std::make_unique<TSuchenKundenDialog>();
    if (m_dokumentVorschau == nullptr)
        return core::Error{"no document preview is connected"};
    auto vorschau = m_dokumentVorschau->Oeffnen("PL", {});
    if (!vorschau)
        return core::Error{vorschau.error()};
    auto* liste = dynamic_cast<documents::TSubstanzlisteOutput*>((*vorschau)->Instructions());
    if (liste != nullptr)
        liste->SetEingeschraenkt(true, &m_suchenKundenDialog->Stammabfrage());
    return m_dokumentVorschau->VorschauZeichnen(**vorschau);
}

layout::TOutputInstructionsBlatt::Datensatz TActionDesktopController::aktuellerDatensatz() const
{
    return m_aktuellesProdukt.KundenDatensatz();
}

const productdata::TAnschriftDatensatz* TActionDesktopController::aktuelleAnschrift() const
{
    return &m_aktuellesProdukt.AnschriftDatensatz();
}

TAusgabeForm* TActionDesktopController::aktiveVorschau() const
{
    IHauptfenster* main = hauptfenster();
    if (main == nullptr)
        return nullptr;
    const QMdiSubWindow* aktiv = main->mdiArea().currentSubWindow();
    return aktiv != nullptr ? qobject_cast<TAusgabeForm*>(aktiv->widget()) : nullptr;
}

void TActionDesktopController::ausgabeFehlerMelden(const core::Status& status)
{
    if (status)
        return;
    const std::string kopf =
        core::LocaleRes() ? std::string(core::LocaleRes()->LoadString(kPhraseAusgabefensterFehler))
                          : std::string();
    const std::string text = kopf.empty() ? status.error() : kopf + " " + status.error();
    if (core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    FehlerSpeichern(text, true);
}

} // namespace desktop
