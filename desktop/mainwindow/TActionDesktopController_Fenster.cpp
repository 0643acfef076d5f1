// The windows the desktop controller opens itself: the start page, the help window and the
// options window, and the redraw of every preview.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/WaitCursor.h"
#include "desktop/base/FensterNachVorn.h"
#include "desktop/start/HilfeFenster.h"
#include "desktop/mainwindow/IHauptfenster.h"
#include "desktop/base/MdiFensterGroesse.h"
#include "desktop/common/QtText.h"
#include "desktop/preview/TAusgabeForm.h"
#include "desktop/options/TOptionenForm.h"
#include "desktop/start/TStartForm.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

void TActionDesktopController::fensterActionsVerbinden()
{
    connectAction("StartfensterAction", [this] { StartseiteZeigen(); });
    connectAction("OptionenAction", [this] { OptionenZeigen(); });
    connectAction("AlleBildschirmeZeichnenAction", [this] { AlleBildschirmeZeichnen(); });
    connectAction("MengenUndAnweisungenAction", [this] { GefahrstoffkatasterZeigen(); });
    connectAction("DatenversandAction", [this] { DatenversandZeigen(); });
}

void TActionDesktopController::HilfeAnzeigen(int context)
{
    if (!m_hilfeFenster)
        m_hilfeFenster = new HilfeFenster(m_helpRoot, MainForm());
    m_hilfeFenster->KontextZeigen(context);
}

void TActionDesktopController::HilfeIndexAnzeigen()
{
    if (!m_hilfeFenster)
        m_hilfeFenster = new HilfeFenster(m_helpRoot, MainForm());
    m_hilfeFenster->IndexZeigen();
}

TStartForm* TActionDesktopController::StartseiteZeigen()
{
    const auto cursor = core::WarteCursor();
    if (m_startseite) {
        nachVorn(*m_startseite);
        m_startseite->FormActivate();
        return m_startseite;
    }
    StartFormDienste dienste;
    dienste.shell = shellZeiger();
    dienste.skript = [this](const std::string& command) { HyperlinkSkriptAusfuehren(command); };
    dienste.diagnose = [this] { return DebugHtml("all"); };
    dienste.wechsel = m_wechsel;
    dienste.anschrift = &m_aktuellesProdukt.AnschriftDatensatz();
    dienste.debugDatei = findAction("DebugAction");
    dienste.layoutTestseite = findAction("LayoutTestpageAction");
    auto* form = new TStartForm(std::move(dienste));
    m_startseite = form;
    if (IHauptfenster* main = hauptfenster()) {
        QMdiArea& area = main->mdiArea();
        QMdiSubWindow* fenster = area.addSubWindow(form);
        // The page fills the left half of the area, from its top left corner, or the whole
        // area where the main window gives it no more than that.
        const int teiler = main->startseiteFuelltBereich() ? 1 : 2;
        MdiFensterGroesse::anwenden(area, *fenster, [teiler](const QSize& groesse, const QRect&) {
            return QRect(0, 0, groesse.width() / teiler, groesse.height() - 4);
        });
        // The page is built anew whenever its window becomes the active one.
        connect(&area, &QMdiArea::subWindowActivated, form, [form, fenster](QMdiSubWindow* w) {
            if (w == fenster)
                form->FormActivate();
        });
    }
    form->show();
    form->FormActivate();
    return form;
}

void TActionDesktopController::HyperlinkSkriptAusfuehren(const std::string& ACommand)
{
    auto result = SkriptAusfuehren(ACommand, "");
    if (!result)
        fehlerMelden(core::Error{ACommand + ": " + result.error()});
}

QWidget* TActionDesktopController::OptionenZeigen()
{
    const auto cursor = core::WarteCursor();
    QWidget* ziel = nullptr;
    if (IHauptfenster* main = hauptfenster()) {
        if (QMdiSubWindow* aktiv = main->mdiArea().activeSubWindow())
            ziel = aktiv->widget();
    }
    // The general window is the controller's own and a new request replaces it; a preview's
    // options window stays with its preview.
    if (m_optionenForm && m_optionenEigen) {
        QWidget* rahmen = qobject_cast<QMdiSubWindow*>(m_optionenForm->parentWidget()) != nullptr
                              ? m_optionenForm->parentWidget()
                              : m_optionenForm.data();
        delete rahmen;
    }
    m_optionenForm.clear();
    m_optionenEigen = false;
    if (auto* vorschau = qobject_cast<TAusgabeForm*>(ziel)) {
        if (vorschau->OptionsfensterAnzeigen())
            m_optionenForm = vorschau->OptionenFenster();
        return m_optionenForm;
    }
    auto* form = new TOptionenForm();
    form->redrawAllPreviews = [this] { AlleBildschirmeZeichnen(); };
    if (IHauptfenster* main = hauptfenster())
        main->mdiArea().addSubWindow(form)->setWindowTitle(form->windowTitle());
    form->FormActivate();
    form->show();
    m_optionenForm = form;
    m_optionenEigen = true;
    return form;
}

void TActionDesktopController::AlleBildschirmeZeichnen()
{
    IHauptfenster* main = hauptfenster();
    if (main == nullptr)
        return;
    const auto children = main->mdiArea().subWindowList();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* vorschau = qobject_cast<TAusgabeForm*>((*it)->widget()))
            vorschau->NachOptionenZeichnen();
    }
}

} // namespace desktop
