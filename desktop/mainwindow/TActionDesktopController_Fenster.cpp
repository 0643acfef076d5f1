// The windows the desktop controller opens itself: the start page, the help window and the
// options window, and the redraw of every preview.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/WaitCursor.h"
#include "desktop/base/BringToFront.h"
#include "desktop/start/HelpWindow.h"
#include "desktop/mainwindow/IMainWindow.h"
#include "desktop/base/SubWindow.h"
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
    connectAction("OptionenAction", [this] { ShowOptions(); });
    connectAction("AlleBildschirmeZeichnenAction", [this] { DrawAllScreens(); });
    connectAction("MengenUndAnweisungenAction", [this] { ShowSubstanceRegister(); });
    connectAction("DatenversandAction", [this] { DatenversandZeigen(); });
}

void TActionDesktopController::ShowHelp(int context)
{
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(m_helpRoot, MainForm());
    m_helpWindow->ShowContext(context);
}

void TActionDesktopController::HilfeIndexAnzeigen()
{
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(m_helpRoot, MainForm());
    m_helpWindow->ShowIndex();
}

TStartForm* TActionDesktopController::StartseiteZeigen()
{
    const auto cursor = core::WarteCursor();
    if (m_startPage) {
        bringToFront(*m_startPage);
        m_startPage->FormActivate();
        return m_startPage;
    }
    StartFormServices services;
    services.shell = shellZeiger();
    services.skript = [this](const std::string& command) { HyperlinkSkriptAusfuehren(command); };
    services.diagnose = [this] { return DebugHtml("all"); };
    services.openFirstDelivery = [this] {
        if (auto opened = openFirstStartDelivery(); !opened)
            reportError(core::Error{opened.error()});
    };
    services.address = &m_currentProduct.AnschriftDatensatz();
    services.debugFile = findAction("DebugAction");
    services.layoutTestPage = findAction("LayoutTestpageAction");
    auto* form = new TStartForm(std::move(services));
    m_startPage = form;
    if (IMainWindow* main = mainWindow()) {
        QMdiArea& area = main->mdiArea();
        // The page fills the left half of the area, from its top left corner, or the whole
        // area where the main window gives it no more than that.
        const int teiler = main->startPageFillsArea() ? 1 : 2;
        QWidget* window =
            &openSubWindow(area, *form, [teiler](const QSize& size, const QRect&) {
                return QRect(0, 0, size.width() / teiler, size.height() - 4);
            });
        // The page is built anew whenever its window becomes the active one.
        connect(&area, &QMdiArea::subWindowActivated, form, [form, window](QMdiSubWindow* w) {
            if (w == window)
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
        reportError(core::Error{ACommand + ": " + result.error()});
}

QWidget* TActionDesktopController::ShowOptions()
{
    const auto cursor = core::WarteCursor();
    QWidget* target = nullptr;
    if (IMainWindow* main = mainWindow()) {
        if (QMdiSubWindow* aktiv = main->mdiArea().activeSubWindow())
            target = aktiv->widget();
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
    if (auto* preview = qobject_cast<TAusgabeForm*>(target)) {
        if (preview->OptionsfensterAnzeigen())
            m_optionenForm = preview->OptionsWindow();
        return m_optionenForm;
    }
    auto* form = new TOptionenForm();
    form->redrawAllPreviews = [this] { DrawAllScreens(); };
    form->FormActivate();
    if (IMainWindow* main = mainWindow())
        openSubWindow(main->mdiArea(), *form);
    else
        form->show();
    m_optionenForm = form;
    m_optionenEigen = true;
    return form;
}

void TActionDesktopController::DrawAllScreens()
{
    IMainWindow* main = mainWindow();
    if (main == nullptr)
        return;
    const auto children = main->mdiArea().subWindowList();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* preview = qobject_cast<TAusgabeForm*>((*it)->widget()))
            preview->NachOptionenZeichnen();
    }
}

} // namespace desktop
