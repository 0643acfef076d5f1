#pragma once

#include "desktop/preview/Ausgabeformular.h"
#include "desktop/actions/IScript.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMainWindow;

namespace documents {
enum class TDetVoDatenblatt : std::uint8_t;
}
namespace layout {
class TTabelleOutput;
}
namespace productdata {
class TAnschriftDatensatz;
class TKundenDatensatz;
} // namespace productdata

namespace desktop {

class IDocumentPreview;
class IMainWindow;
class IShellOpener;
class TAusgabeForm;
struct DesktopAction;

// The controller behind the desktop: it holds the actions by name, opens
// windows, keeps the desktop's error lines, builds the diagnostics report and
// interprets the base text commands ("debug:", "edit:", "load:"). Derived
// controllers add their own vocabulary by overriding BefehlAusfuehren.
class TActionController : public QObject, public IScript {
    Q_OBJECT
public:
    explicit TActionController(std::shared_ptr<IShellOpener> shell, QObject* parent = nullptr);
    ~TActionController() override;

    std::string Initialize() override { return {}; }
    void Finalize() override {}
    void DoIdle() override {}
    std::string DebugHtml(const std::string& AMessageText) override;
    // The report of those sections; an error when a section failed and ended it early.
    virtual core::Result<std::string> DebugReport(const std::string& AMessageText);
    core::Result<std::string> BefehlAusfuehren(const std::string& protokoll,
                                               const std::string& text,
                                               const std::string& todo) override;
    core::Result<std::string> SkriptAusfuehren(const std::vector<std::string>& tsl) override;
    core::Result<std::string> SkriptAusfuehren(const std::string& zeile,
                                               const std::string& todo) override;

    // The action of that name, or nullptr.
    QAction* findAction(std::string_view name) const;
    const std::map<std::string, QAction*, std::less<>>& actions() const { return m_actions; }

    // Connects the action of that name to the window or document that a later
    // part of the desktop provides, and enables it; until then the action is
    // shown disabled. False when no such action exists.
    bool connectAction(std::string_view name, std::function<void()> handler);
    // True when the action has been connected to what it opens.
    bool isConnected(std::string_view name) const;
    // Whether the action shows in menus and tool bars. An action designed hidden stays
    // enabled, so that its shortcut, its text command and the ribbon still run it.
    bool visibleInMenu(std::string_view name) const;

    // The window the controller serves; may be none (tests, headless use).
    void setMainForm(QMainWindow* form);
    QMainWindow* MainForm() const { return m_mainForm; }
    IMainWindow* mainWindow() const { return m_mainWindow; }

    // Brings `form` to the front when it is open; otherwise creates a window with
    // `create` and keeps it in `form`. Shows the wait cursor while it runs.
    QWidget* FormularAnzeigen(const std::function<QWidget*()>& create, QPointer<QWidget>& form);

    // Fills a sheet of the detergents regulation from the record and the address (may be
    // null); batch printing fills through the same function.
    static void DetVoDatenblattInitialisieren(layout::TTabelleOutput& AInst,
                                              const productdata::TKundenDatensatz& AKundenDatensatz,
                                              const productdata::TAnschriftDatensatz* AAnschrift,
                                              documents::TDetVoDatenblatt AArt);
    // Where previews open; borrowed, may be none.
    void setDocumentPreview(IDocumentPreview* v) { m_documentPreview = v; }
    IDocumentPreview* documentPreview() const { return m_documentPreview; }
    // Opens a document in a new preview without drawing it: makes the document from its class,
    // hands a sheet document without a product the current product record and address, sets
    // any other document's print locale to the screen language, and binds it to a new preview
    // with the options window class and the setting of its label-sheet format (empty: none).
    core::Result<TAusgabeForm*>
    AusgabeformularAnzeigenOhne(const TOptionenFormClass& AOptionenFormClass,
                                const TInstructionsClass& AInstructionsClass,
                                const std::string& APagePerSheetOption);
    // The same, then lays the document out and shows the preview; a document that cannot be
    // laid out leaves no window open.
    core::Result<TAusgabeForm*>
    AusgabeformularAnzeigen(const TOptionenFormClass& AOptionenFormClass,
                            const TInstructionsClass& AInstructionsClass,
                            const std::string& APagePerSheetOption);

    // The desktop's error lines, oldest first.
    const std::vector<std::string>& Fehler() const { return m_error; }

    // The command line the report lists, program first.
    void setParameter(std::vector<std::string> parameter) { m_parameter = std::move(parameter); }

protected:
    // Creates the action from its design; disabled until connectAction when
    // `waitsForConnection` is set.
    QAction* actionAnlegen(const DesktopAction& design, bool waitsForConnection);
    IShellOpener& shell() const { return *m_shell; }
    // The product record and address a new sheet document is handed; none in the base.
    virtual layout::TOutputInstructionsBlatt::Datensatz currentRecord() const { return {}; }
    virtual const productdata::TAnschriftDatensatz* currentAddress() const { return nullptr; }

    const std::shared_ptr<IShellOpener>& shellZeiger() const { return m_shell; }
    std::vector<std::string>& fehlerListe() { return m_error; }

private:
    std::shared_ptr<IShellOpener> m_shell;
    std::map<std::string, QAction*, std::less<>> m_actions;
    QMainWindow* m_mainForm = nullptr;
    IMainWindow* m_mainWindow = nullptr;
    std::set<std::string, std::less<>> m_connected;
    std::vector<std::string> m_error;
    std::vector<std::string> m_parameter;

protected:
    IDocumentPreview* m_documentPreview = nullptr;
};

// The answer to a command that no part of the desktop handles.
std::string unknownScriptCommand(std::string_view protokoll);

} // namespace desktop
