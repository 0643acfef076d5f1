// The desktop controller's online windows: the ERP order window with its labels and the portal
// login.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/TTaviroIniFile.h"
#include "desktop/preview/IDokumentVorschau.h"
#include "desktop/mainwindow/IHauptfenster.h"
#include "desktop/base/RememberedSize.h"
#include "desktop/dialogs/TOrdavelAuftragForm.h"
#include "desktop/dialogs/TWebAnmeldungForm.h"
#include "online/TVersandModule.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

namespace {

constexpr std::string_view kFreigegeben = "J";

// Shows an MDI child that is open again: restored and in front.
void nachVorne(QMdiArea& area, QWidget& form)
{
    if (auto* fenster = qobject_cast<QMdiSubWindow*>(form.parentWidget())) {
        if (fenster->isMinimized())
            fenster->showNormal();
        area.setActiveSubWindow(fenster);
    }
}

} // namespace

void TActionDesktopController::onlineActionsVerbinden()
{
    connectAction("OrdavelAuftragAction", [this] { OrdavelAuftragZeigen(); });
    connectAction("WebAnmeldungAction", [this] { WebAnmeldungZeigen(TModus::omAlle); });
    connectAction("DownloadsAction", [this] { WebAnmeldungZeigen(TModus::omDownload); });
}

TOrdavelAuftragForm* TActionDesktopController::OrdavelAuftragZeigen()
{
    IHauptfenster* main = hauptfenster();
    if (main == nullptr)
        return nullptr;
    if (m_ordavelAuftragForm) {
        nachVorne(main->mdiArea(), *m_ordavelAuftragForm);
        return m_ordavelAuftragForm.data();
    }
    OrdavelAuftragDienste dienste;
    dienste.ordavel = m_ordavel;
    dienste.etikettZeigen = [this](const LabelOrder& order) {
        return AuftragsEtikettZeigen(order);
    };
    auto* form = new TOrdavelAuftragForm(std::move(dienste));
    form->setAttribute(Qt::WA_DeleteOnClose);
    main->mdiArea().addSubWindow(form);
    RememberedSize::apply(*form);
    form->show();
    m_ordavelAuftragForm = form;
    return form;
}

// The record of the cache stays as it was read: the label gets a copy carrying the order.
core::Status TActionDesktopController::AuftragsEtikettZeigen(const LabelOrder& order)
{
    if (order.Locales.empty())
        return core::Error{"the order line names no locale to load product " + order.Materialnr +
                           " in"};
    if (auto status = KundenDatensatzLaden(order.Materialnr, order.Locales.front(), ""); !status)
        return status;
    const auto& record = m_aktuellesProdukt.KundenDatensatz();
    if (record->KundenDaten().FreiEtikett != kFreigegeben)
        return core::Error{"the label of product " + order.Materialnr + " is not released"};
    auto mitAuftrag = std::make_shared<productdata::TKundenDatensatz>(*record);
    EtikettFelderSetzen(order, mitAuftrag->KundenDaten());
    if (m_dokumentVorschau == nullptr)
        return core::Error{"no document preview is connected"};
    return m_dokumentVorschau->DokumentZeigen("ET", std::move(mitAuftrag));
}

TWebAnmeldungForm* TActionDesktopController::WebAnmeldungZeigen(TModus modus)
{
    IHauptfenster* main = hauptfenster();
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    if (main == nullptr || settings == nullptr)
        return nullptr;
    WebAnmeldungDienste dienste;
    dienste.settings = settings;
    dienste.shell = &shell();
    dienste.versandVorbereiten = [settings](online::TVersandModule& versand) {
        return versand.TabellenSetzen(*settings);
    };
    dienste.datenversandZeigen = [this] { actionAusfuehren("DatenversandAction"); };
    auto* form = new TWebAnmeldungForm(std::move(dienste));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModus(modus);
    QMdiSubWindow* fenster = main->mdiArea().addSubWindow(form);
    // The window frame goes with the window when Start closes it.
    connect(form, &QObject::destroyed, fenster, &QMdiSubWindow::close);
    form->show();
    return form;
}

} // namespace desktop
