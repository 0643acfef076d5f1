/*
 * The constructor creates every designed action first, then connects the handler groups, reloads
 * the saved error lines and finally sets the captions; the connect steps need the actions to
 * exist, because connectAction answers false for an unknown name. A language change runs through
 * SpracheWaehlen, which sets the locale resource, the Qt translations, the stored setting and the
 * two check marks, and then either reactivates the open windows or renames the actions itself.
 * Error lines collect in memory through FehlerSpeichern, and writeErrorFile writes all of them to
 * the error file in the settings' application-data folder. WriteDebugFile writes the "all" report
 * to the application-data folder and opens it through the shell opener.
 */
#include "desktop/mainwindow/TActionDesktopController.h"

#include "core/AppDataFolder.h"
#include "core/Debug.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/ProgramSettings.h"
#include "core/TTaviroIniFile.h"
#include "desktop/actions/DesktopActions.h"
#include "desktop/base/SubWindow.h"
#include "desktop/base/TBasisForm.h"
#include "desktop/common/QtText.h"
#include "desktop/common/QtTranslations.h"
#include "desktop/common/UserMessage.h"
#include "desktop/environment/IShellOpener.h"
#include "desktop/mainwindow/IMainWindow.h"
#include "platform/file/AtomicFile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>

#include <array>
#include <sstream>

namespace desktop {

namespace {

// errorFile joins this name to the settings' AppDataPfad; the constructor reads this file and
// writeErrorFile replaces it.
constexpr std::string_view kFehlerDatei = "Error.txt";

// Help context ids of the help actions that show one page (0: the contents page).
struct HilfeAction {
    std::string_view name;
    int context;
};
constexpr HilfeAction kHilfeActions[] = {
    {"HilfeInhaltAction", 0},
    {"HilfeInfoAction", 100},
    {"HilfeBrennickAction", 9999},
    {"HilfeTaviroAction", 999},
};

// Every error line starts with this local time stamp: day, month, year, then hours, minutes and
// seconds.
std::string jetzt()
{
    return utf8(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

// A file that cannot be read gives no lines, so a start without an error file begins with an empty
// list. Empty lines are kept, and a last line without a newline still counts.
std::vector<std::string> zeilenLesen(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    auto content = platform::readWholeFile(file);
    if (!content)
        return lines;
    std::istringstream in(*content);
    for (std::string line; std::getline(in, line);) {
        // Lines that end in CR LF read the same as lines that end in LF only.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TActionDesktopController::TActionDesktopController(std::shared_ptr<IShellOpener> shell,
                                                   std::filesystem::path helpRoot, QObject* parent)
    : TActionController(std::move(shell), parent),
      m_helpRoot(std::move(helpRoot))
{
    // This comes first because every later connect step looks its actions up by name.
    actionsAnlegen();
    eigeneActionsVerbinden();
    fensterActionsVerbinden();
    connectProductActions();
    connectTableActions();
    onlineActionsVerbinden();
    ausgabeActionsVerbinden();
    // An empty path (no settings, or no application-data folder) leaves the list empty; otherwise
    // the file's lines replace it.
    if (const auto file = errorFile(); !file.empty())
        fehlerListe() = zeilenLesen(file);
    SpracheWechseln();
}

TActionDesktopController::~TActionDesktopController()
{
    // The windows the controller opened call back into it: they go with it, frames included.
    for (QWidget* window : {static_cast<QWidget*>(m_helpWindow.data()),
                             static_cast<QWidget*>(m_startPage.data()), m_optionenForm.data()}) {
        // A QPointer reads null once its window is gone. The options window is deleted only when
        // m_optionenEigen marks it as the controller's own.
        if (window == nullptr || (window == m_optionenForm.data() && !m_optionenEigen))
            continue;
        auto* rahmen = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        // Deleting the MDI frame deletes the window with it as its child; a window outside an MDI
        // area is deleted by itself.
        delete (rahmen != nullptr ? static_cast<QWidget*>(rahmen) : window);
    }
}

void TActionDesktopController::actionsAnlegen()
{
    for (const DesktopAction& design : desktopActions()) {
        // A name that already has an action is not created twice. Every action is created waiting
        // for connection, so any that no step connects stays disabled.
        if (findAction(design.name) == nullptr)
            actionAnlegen(design, true);
    }
    // The group belongs to the controller and makes the two language actions exclusive, so exactly
    // one shows checked.
    auto* languages = new QActionGroup(this);
    for (const char* name : {"DeutschAction", "EnglischAction"}) {
        QAction* action = findAction(name);
        action->setCheckable(true);
        languages->addAction(action);
    }
}

void TActionDesktopController::eigeneActionsVerbinden()
{
    connectAction("ProgrammendeAction", [this] {
        ProgrammendeErreicht();
        // A main window kept open (the register window's question) keeps the program running.
        if (QMainWindow* form = MainForm(); form != nullptr && !form->close())
            return;
        QApplication::quit();
    });
    connectAction("DebugAction", [this] { reportError(WriteDebugFile()); });
    connectAction("DeutschAction", [this] { SpracheWaehlen("de-DE"); });
    connectAction("EnglischAction", [this] { SpracheWaehlen("en-GB"); });
    connectAction("PdfVersendenAction", [] {});
    connectAction("EtikettUnAnzeigenAction", [] {});
    connectAction("ListenRibbonAction", [] { core::DebugAusgabe("ÄÄ"); });
    for (const HilfeAction& hilfe : kHilfeActions)
        connectAction(hilfe.name, [this, context = hilfe.context] { ShowHelp(context); });
    connectAction("HilfeSuchenAction", [this] { HilfeIndexAnzeigen(); });

    struct FensterAction {
        std::string_view name;
        void (*run)(QMdiArea&);
    };
    // Captureless lambdas convert to the plain function pointers of this table.
    static constexpr FensterAction kFenster[] = {
        {"FensterNebeneinanderAction", [](QMdiArea& area) { area.tileSubWindows(); }},
        {"FensterUeberlappendAction", [](QMdiArea& area) { area.cascadeSubWindows(); }},
        {"FensterUntereinanderAction", [](QMdiArea& area) { area.tileSubWindows(); }},
        {"FensterAnordnenAction", [](QMdiArea& area) { area.tileSubWindows(); }},
        {"FensterMinimierenAction",
         [](QMdiArea& area) {
             const auto children = area.subWindowList();
             // This minimizes from the end of the sub-window list to its start.
             for (auto it = children.rbegin(); it != children.rend(); ++it)
                 (*it)->showMinimized();
         }},
    };
    for (const FensterAction& window : kFenster) {
        connectAction(window.name, [this, run = window.run] {
            // The main window is looked up on each trigger, so these actions do nothing while no
            // main window is set.
            if (IMainWindow* main = mainWindow())
                run(main->mdiArea());
        });
    }
    connectAction("FensterSchliessenAction", [this] { CloseWindow(); });
}

void TActionDesktopController::reportError(const core::Status& status)
{
    tellUser(status, core::TMsgDlgType::mtError);
}

void TActionDesktopController::runAction(std::string_view name)
{
    QAction* action = findAction(name);
    // Unknown names and disabled actions, such as ones never connected, are ignored without an
    // error.
    if (action != nullptr && action->isEnabled())
        action->trigger();
}

std::filesystem::path TActionDesktopController::errorFile()
{
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    if (settings == nullptr || settings->AppDataPfad.empty())
        return {};
    return std::filesystem::path(settings->AppDataPfad) / kFehlerDatei;
}

void TActionDesktopController::FehlerSpeichern(const std::string& AMessage, bool AVisible)
{
    // For example, a hidden message "X" is stored as the time stamp followed by " (hidden): X".
    fehlerListe().push_back(jetzt() + (AVisible ? ": " : " (hidden): ") + AMessage);
}

core::Status TActionDesktopController::writeErrorFile() const
{
    const auto file = errorFile();
    if (file.empty())
        return core::Error{"error file: no settings folder to write it to"};
    std::string text;
    for (const std::string& line : Fehler())
        text += line + "\n";
    // The whole list is written each time, so the file always matches the lines held in memory.
    return platform::writeFileAtomically(file, text);
}

void TActionDesktopController::SpracheWaehlen(const std::string& spr)
{
    if (core::LocaleRes())
        core::LocaleRes()->SetLocale(spr);
    loadQtTranslations(spr);
    // The language the settings hold already is no change: start-up writes nothing.
    if (core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
        settings != nullptr && core::readText(settings, core::setting::ScreenLanguage) != spr) {
        tellSettingNotSaved(core::writeText(*settings, core::setting::ScreenLanguage, spr));
    }
    // The check marks are set here because this also runs from code, not only from a click on the
    // actions.
    findAction("DeutschAction")->setChecked(spr == "de-DE");
    findAction("EnglischAction")->setChecked(spr == "en-GB");
    // With a main window, the main window and every TBasisForm among the desktop windows are
    // reactivated. Without one, the actions are renamed directly.
    if (IMainWindow* main = mainWindow()) {
        main->FormActivate();
        for (QWidget* window : desktopWindows(main->mdiArea())) {
            if (auto* basis = dynamic_cast<TBasisForm*>(window))
                basis->FormActivate();
        }
    } else {
        SpracheWechseln();
    }
}

void TActionDesktopController::SpracheWechseln()
{
    core::ILocaleRes* locale = core::LocaleRes().get();
    // Without a locale resource, every caption stays as it is.
    if (locale == nullptr)
        return;
    for (const DesktopAction& design : desktopActions()) {
        QAction* action = findAction(design.name);
        // A phrase id below zero means no phrase: the caption then comes from sprachCaption for
        // the current locale, when it gives one. Example: a phrase text "Open" with the Punkte
        // suffix becomes "Open...".
        if (design.captionPhrase >= 0) {
            QString caption = qs(locale->LoadString(design.captionPhrase));
            switch (design.suffix) {
            case CaptionSuffix::Keiner:
                break;
            case CaptionSuffix::Punkte:
                caption += QStringLiteral("...");
                break;
            case CaptionSuffix::UnPunkte:
                caption += QStringLiteral(" UN...");
                break;
            }
            action->setText(caption);
        } else if (const auto caption = sprachCaption(design, locale->GetLocale())) {
            action->setText(qs(*caption));
        }
        if (design.hintPhrase >= 0)
            action->setToolTip(qs(locale->LoadString(design.hintPhrase)));
    }
}

void TActionDesktopController::CloseWindow()
{
    IMainWindow* main = mainWindow();
    if (main == nullptr)
        return;
    const std::vector<QWidget*> windows = desktopWindows(main->mdiArea());
    // This goes from the last window to the first. A TBasisForm whose SollSchliessen is false
    // stays open; any other window is always asked to close.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const auto* basis = dynamic_cast<const TBasisForm*>(*it);
        if (basis != nullptr && !basis->SollSchliessen())
            continue;
        // A window that asks before it closes may be kept open by the user.
        closeDesktopWindow(**it);
    }
}

core::Status TActionDesktopController::WriteDebugFile()
{
    auto folder = core::AppDataVerzeichnis();
    if (!folder)
        return core::Error{folder.error()};
    const auto file = *folder / "TaviroDebug.html";
    // "all" asks for every section. A failed report returns before writing, so an earlier debug
    // file stays unchanged.
    auto report = DebugReport("all");
    if (!report)
        return core::Error{report.error()};
    if (auto status = platform::writeFileAtomically(file, *report); !status)
        return status;
    // The result of opening the file is returned, even though the file has already been written.
    return shell().openFile(file);
}

} // namespace desktop
