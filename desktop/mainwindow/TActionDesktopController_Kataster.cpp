// The windows of the local tables that the desktop controller opens: the register window and
// the dispatch log.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "desktop/base/BringToFront.h"
#include "desktop/base/SubWindow.h"
#include "desktop/common/QtText.h"
#include "desktop/common/StatusLine.h"
#include "desktop/mainwindow/IMainWindow.h"
#include "desktop/register/TGefahrstoffkatasterForm.h"
#include "desktop/register/TVersandForm.h"
#include "productdata/TPlaetzeModule.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

namespace desktop {

namespace {

// Puts a new window of its designed size into the desktop's MDI area (when there is one) and
// shows it.
void show(QWidget& form, IMainWindow* main, QSize designed)
{
    form.setAttribute(Qt::WA_DeleteOnClose);
    form.resize(designed);
    if (main != nullptr)
        openSubWindow(main->mdiArea(), form);
    else
        bringToFront(form);
}

} // namespace

TGefahrstoffkatasterForm* TActionDesktopController::substanceRegister() const
{
    return static_cast<TGefahrstoffkatasterForm*>(m_substanceRegister.data());
}

TGefahrstoffkatasterForm* TActionDesktopController::ShowSubstanceRegister()
{
    if (TGefahrstoffkatasterForm* offen = substanceRegister()) {
        bringToFront(*offen);
        return offen;
    }
    RegisterServices services;
    services.deliveryFolder = m_currentProduct.Stammdaten().Pfad();
    services.callOperatingInstruction = [this](const std::string& kennung, const std::string& land,
                                               const std::string& platz) {
        // The table keeps the language's first three characters; the product's locale that
        // begins with them is loaded.
        std::string locale = land;
        if (auto locales = m_currentProduct.Stammdaten().LocalesAuflisten(kennung)) {
            for (const std::string& l : *locales) {
                if (l.starts_with(land)) {
                    locale = l;
                    break;
                }
            }
        }
        if (core::Status status = KundenDatensatzLaden(kennung, locale, ""); !status) {
            reportError(status);
            return;
        }
        // The row's place is the scope: its instruction row adds the place's texts and signs.
        batch::DocumentRequest request;
        request.scope = platz;
        showSelectedDocument("BA", std::move(request));
    };
    services.statusMessage = [this](const std::string& text) {
        if (QMainWindow* main = MainForm())
            main->statusBar()->showMessage(qs(text), kStatusLineMs);
    };
    auto* form = new TGefahrstoffkatasterForm(std::move(services));
    m_substanceRegister = form;
    show(*form, mainWindow(), QSize(947, 560));
    return form;
}

TVersandForm* TActionDesktopController::DatenversandZeigen()
{
    auto* form = new TVersandForm();
    show(*form, mainWindow(), QSize(800, 500));
    return form;
}

} // namespace desktop
