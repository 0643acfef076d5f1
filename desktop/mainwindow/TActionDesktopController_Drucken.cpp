// The desktop controller's batch printing window and the program's menu entries.
#include "desktop/mainwindow/IMainWindow.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/dialogs/TDruckenForm.h"
#include "desktop/start/TProgrammsymbole.h"
#include "core/TTaviroIniFile.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

TDruckenForm* TActionDesktopController::BlaetterDruckenZeigen()
{
    IMainWindow* main = mainWindow();
    if (main == nullptr)
        return nullptr;
    PrintFormServices services;
    services.deliveryPath = m_currentProduct.Stammdaten().Pfad();
    auto* form = new TDruckenForm(std::move(services));
    form->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* window = main->mdiArea().addSubWindow(form);
    window->resize(640, 420);
    form->show();
    return form;
}

core::Status TActionDesktopController::ProgrammsymboleErzeugen()
{
    const auto& settings = core::Programmeinstellungen();
    if (!settings)
        return core::Error{"the program folder is not known yet"};
    return TProgrammsymbole().Erzeugen(settings->Progverz(), m_helpRoot);
}

} // namespace desktop
