#pragma once

#include "desktop/mainwindow/DesktopOptions.h"
#include "desktop/mainwindow/SelectedProduct.h"
#include "desktop/mainwindow/IMainWindow.h"
#include "desktop/base/TBasisForm.h"
#include "productdata/TProgrammdatenListe.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace platform {
class PictureLibrary;
}

namespace desktop {

class DocumentPreview;
class TActionDesktopController;

// The classic desktop: an MDI frame with the menu and the two tool bars of the
// desktop actions. Creating it sets up the program's services (screen
// language, logging with its message dialog, rights, data areas); InitForm
// then creates the controller, opens the last data area and runs the command
// line. Destroying it writes the settings and the error file and releases the
// services.
class TTaviroForm : public QMainWindow,
                    public TBasisForm,
                    public IMainWindow,
                    public productdata::IDatenbereichWechsel {
    Q_OBJECT
public:
    explicit TTaviroForm(DesktopOptions options);
    ~TTaviroForm() override;

    // The second start-up step. A failing command of the command line is shown
    // and start-up goes on with the next one.
    void InitForm();
    // Shows the window where the user left it, maximised as it was or while nothing is kept;
    // its size, position and state are kept again when the program ends.
    void showAsLeft();

    void FormActivate() override;
    QMdiArea& mdiArea() override { return *m_mdiArea; }

    void CloseWindow() override;
    void NeuerKunde() override;

    // Follows a loaded product record; nullptr when there is none.
    void KundenDatensatzGeladen(const SelectedProduct* produkt) override;
    // Asks before a settings file is first created.
    bool ErstesSchreibenBestaetigen(const std::string& AFileName);
    // Shows an error that no one caught and records it in the error list.
    void ApplicationEventsException(const std::string& message);

    int FreieBreite() const;
    int FreieHoehe() const;

    TActionDesktopController* controller() const { return m_controller.get(); }
    DocumentPreview* documentPreview() const { return m_documentPreview.get(); }
    QMenuBar* ActionMainMenuBar2() const { return menuBar(); }
    QToolBar* ActionToolBar1() const { return m_toolBar1; }
    QToolBar* ActionToolBar2() const { return m_toolBar2; }

protected:
    // Puts the controller's actions on the window: the menu and the two tool bars here; the
    // ribbon desktop puts its ribbon there instead. Runs once, in InitForm.
    virtual void buildCommandBars();
    // Captions and visibility of those bars at each activation, in the screen language.
    virtual void captionCommandBars();
    // Makes every action's shortcut work anywhere in this window.
    void addActionShortcuts();

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void diensteErzeugen();
    void buildMenu();
    QAction* menuEntry(std::string_view name);
    void buildToolBars();
    void updateWindowActions();
    void menuOpened();
    void programmEnde();
    void readPictures();

    DesktopOptions m_options;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_toolBar1 = nullptr;
    QToolBar* m_toolBar2 = nullptr;
    std::vector<QMenu*> m_menus;
    QAction* m_baMenuEntry = nullptr;
    // The program's pictures, read once at start and lent to the windows that write documents;
    // null when they cannot be read.
    std::unique_ptr<platform::PictureLibrary> m_pictures;
    std::shared_ptr<TActionDesktopController> m_controller;
    std::unique_ptr<DocumentPreview> m_documentPreview;
    bool m_beendet = false;
    bool m_keepPlacement = false; // shown by showAsLeft: the placement is kept at the end
};

} // namespace desktop
