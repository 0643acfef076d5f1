// The preview actions of the desktop controller that open their documents through the generic
// preview opener (the customs list, the layout test page, the operating instructions of one
// storage place), the label of the current product, and printing the active preview.
#include "desktop/TActionDesktopController.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "desktop/IDokumentVorschau.h"
#include "desktop/IHauptfenster.h"
#include "desktop/TAusgabeForm.h"
#include "desktop/TOptionenBaForm.h"
#include "desktop/TOptionenForm.h"
#include "desktop/TOptionenListeForm.h"
#include "desktop/TOptionenSubstanzlisteForm.h"
#include "documents/instructions/TBaOutput.h"
#include "documents/lists/TSubstanzlisteOutput.h"
#include "documents/lists/TZolllisteOutput.h"
#include "layout/TOutputLayouttest.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

namespace {

constexpr int kPhraseAusgabefensterFehler = 60;

// The customs list of the open delivery.
core::Result<std::unique_ptr<layout::TOutputInstructions>> zollliste(core::IniSettings* settings)
{
    const std::filesystem::path lieferung = core::programmWerte().AktuellerLieferungspfad;
    if (lieferung.empty())
        return core::Error{"no delivery is open for the customs list"};
    return std::unique_ptr<layout::TOutputInstructions>(
        std::make_unique<documents::TZolllisteOutput>(settings, lieferung));
}

core::Result<std::unique_ptr<layout::TOutputInstructions>>
substanzliste(core::IniSettings* settings)
{
    const std::filesystem::path lieferung = core::programmWerte().AktuellerLieferungspfad;
    if (lieferung.empty())
        return core::Error{"no delivery is open for the substance list"};
    return std::unique_ptr<layout::TOutputInstructions>(
        std::make_unique<documents::TSubstanzlisteOutput>(settings, lieferung));
}

core::Status geoeffnet(const core::Result<TAusgabeForm*>& vorschau)
{
    if (!vorschau)
        return core::Error{vorschau.error()};
    return core::Status::success();
}

} // namespace

void TActionDesktopController::ausgabeActionsVerbinden()
{
    connectAction("ZolllisteAction", [this] {
        ausgabeFehlerMelden(geoeffnet(
            AusgabeformularAnzeigen(optionenKlasse<TOptionenListeForm>(), &zollliste, "")));
    });
    connectAction("LayoutTestpageAction", [this] {
        ausgabeFehlerMelden(geoeffnet(AusgabeformularAnzeigen(
            optionenKlasse<TOptionenForm>(), instructionsKlasse<layout::TOutputLayouttest>(), "")));
    });
    connectAction("DruckenAction", [this] {
        if (TAusgabeForm* vorschau = aktiveVorschau())
            ausgabeFehlerMelden(vorschau->DruckButtonClick(false));
    });
}

bool TActionDesktopController::GewaehltesEtikettAnzeigenIntern()
{
    return gewaehltesDokumentAnzeigen(core::TAusgabeArt::aaEtikett,
                                      &productdata::TKundenStammdaten::FreiEtikett, false);
}

core::Status TActionDesktopController::BetriebsanweisungAufrufen(
    const std::string& AKennung, const std::string& ALand, const std::string& AGeltungsbereich)
{
    if (auto status = KundenDatensatzLaden(AKennung, ALand, ""); !status)
        return status;
    const auto& record = m_aktuellesProdukt.KundenDatensatz();
    if (!record || record->KundenDaten().FreiBa != "J")
        return core::Status::success();
    auto vorschau = AusgabeformularAnzeigen(optionenKlasse<TOptionenBaForm>(),
                                            instructionsKlasse<documents::TBaOutput>(), "");
    if (!vorschau)
        return core::Error{vorschau.error()};
    auto* ba = dynamic_cast<documents::TBaOutput*>((*vorschau)->Instructions());
    if (ba == nullptr)
        return core::Error{"operating instructions: the preview holds another document"};
    if (auto status = ba->SetGeltungsbereich(AGeltungsbereich); !status)
        return status;
    ba->CalcLayout();
    return (*vorschau)->BildschirmZeichnen();
}

core::Status TActionDesktopController::SubstanzlisteEingeschraenktAnzeigen()
{
    if (!m_suchenKundenDialog)
        m_suchenKundenDialog = std::make_unique<TSuchenKundenDialog>();
    auto vorschau = AusgabeformularAnzeigenOhne(optionenKlasse<TOptionenSubstanzlisteForm>(),
                                                &substanzliste, "");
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
