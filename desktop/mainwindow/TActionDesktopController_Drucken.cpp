// The desktop controller's batch printing window and the program's menu entries.
#include "desktop/base/SubWindow.h"
#include "desktop/mainwindow/IMainWindow.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/dialogs/TDruckenForm.h"
#include "desktop/start/TProgrammsymbole.h"
#include "core/TTaviroIniFile.h"

#include <QMdiArea>

namespace desktop {

namespace {

// The batch window's size when the user gave it none.
constexpr QSize kDesignedSize(640, 420);

} // namespace

TDruckenForm* TActionDesktopController::BlaetterDruckenZeigen()
{
    IMainWindow* main = mainWindow();
    if (main == nullptr)
        return nullptr;
    PrintFormServices services;
    services.deliveryPath = m_currentProduct.Stammdaten().Pfad();
    services.pictures = m_pictures;
    auto* form = new TDruckenForm(std::move(services));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->resize(kDesignedSize);
    openSubWindow(main->mdiArea(), *form);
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
