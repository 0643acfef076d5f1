#include "desktop/mainwindow/TActionController.h"

#include "core/Debug.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/WaitCursor.h"
#include "desktop/actions/DesktopActions.h"
#include "desktop/actions/TextCommand.h"
#include "desktop/common/QtText.h"
#include "desktop/environment/IShellOpener.h"
#include "desktop/mainwindow/IMainWindow.h"
#include "desktop/preview/IDocumentPreview.h"
#include "desktop/start/DiagnosticsReport.h"
#include "platform/text/MarkupEscape.h"

#include <QAction>
#include <QDateTime>
#include <QMainWindow>

namespace desktop {

core::ServiceSlot<IScript>& Script()
{
    static core::ServiceSlot<IScript> slot;
    return slot;
}

std::string unknownScriptCommand(std::string_view protokoll)
{
    return "<p>Unbekannter Skriptbefehl \"" + platform::escapeMarkup(protokoll) + "\"!</p>";
}

TActionController::TActionController(std::shared_ptr<IShellOpener> shell, QObject* parent)
    : QObject(parent),
      m_shell(std::move(shell))
{
    actionAnlegen(*findDesktopAction("AlleBildschirmeZeichnenAction"), true);
}

TActionController::~TActionController() = default;

QAction* TActionController::actionAnlegen(const DesktopAction& design, bool waitsForConnection)
{
    auto* action = new QAction(qs(design.designCaption), this);
    action->setObjectName(qs(design.name));
    if (!design.shortcut.empty())
        action->setShortcut(QKeySequence(qs(design.shortcut)));
    action->setEnabled(!waitsForConnection);
    m_actions.emplace(std::string(design.name), action);
    return action;
}

QAction* TActionController::findAction(std::string_view name) const
{
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

bool TActionController::connectAction(std::string_view name, std::function<void()> handler)
{
    QAction* action = findAction(name);
    if (action == nullptr)
        return false;
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    action->setEnabled(true);
    m_connected.emplace(name);
    return true;
}

bool TActionController::isConnected(std::string_view name) const
{
    return m_connected.find(name) != m_connected.end();
}

// Qt disables a hidden action, shortcut included, so the actions themselves stay visible and
// the menus show a hidden action through a stand-in instead.
bool TActionController::visibleInMenu(std::string_view name) const
{
    const DesktopAction* design = findDesktopAction(name);
    if (design == nullptr)
        return true;
    switch (design->sichtbar) {
    case Visible::Ja:
        return true;
    case Visible::Nein:
        return false;
    case Visible::NurImDebugger:
        return core::DebuggerAktiv();
    }
    return false;
}

void TActionController::setMainForm(QMainWindow* form)
{
    m_mainForm = form;
    m_mainWindow = dynamic_cast<IMainWindow*>(form);
}

QWidget* TActionController::FormularAnzeigen(const std::function<QWidget*()>& create,
                                             QPointer<QWidget>& form)
{
    const auto cursor = core::WarteCursor();
    if (form) {
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
        form->show();
        form->raise();
        form->activateWindow();
        return form;
    }
    form = create();
    return form;
}

core::Result<TAusgabeForm*>
TActionController::AusgabeformularAnzeigenOhne(const TOptionenFormClass& AOptionenFormClass,
                                               const TInstructionsClass& AInstructionsClass,
                                               const std::string& APagePerSheetOption)
{
    if (m_documentPreview == nullptr)
        return core::Error{"no document preview is connected"};
    if (!AInstructionsClass)
        return core::Error{"the preview was given no document class"};
    auto dokument = AInstructionsClass(m_documentPreview->Einstellungen());
    if (!dokument)
        return core::Error{dokument.error()};
    if (!*dokument)
        return core::Error{"the document class made no document"};
    // A class that chose its sheet by the product (a safety data sheet, a label) has bound
    // the product already; any other sheet takes the current one.
    if (auto* blatt = dynamic_cast<layout::TOutputInstructionsBlatt*>(dokument->get())) {
        if (!blatt->KundenDatensatz())
            blatt->SetDatenAnschrift(currentRecord(), currentAddress());
    } else if (core::LocaleRes()) {
        (*dokument)->SetDruckLand(core::LocaleRes()->GetLocale());
    }
    return m_documentPreview->PreviewWithoutDrawing(AOptionenFormClass, std::move(*dokument),
                                                    APagePerSheetOption);
}

core::Result<TAusgabeForm*>
TActionController::AusgabeformularAnzeigen(const TOptionenFormClass& AOptionenFormClass,
                                           const TInstructionsClass& AInstructionsClass,
                                           const std::string& APagePerSheetOption)
{
    auto form =
        AusgabeformularAnzeigenOhne(AOptionenFormClass, AInstructionsClass, APagePerSheetOption);
    if (!form)
        return form;
    if (auto status = m_documentPreview->DrawPreview(**form); !status)
        return core::Error{status.error()};
    return form;
}

namespace {

DiagnosticsReport bericht(const std::string& selection, const std::vector<std::string>& parameter,
                          const std::vector<std::string>& fehler)
{
    const auto cursor = core::WarteCursor();
    DiagnosticsInput input;
    input.moment =
        utf8(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    input.parameter = parameter;
    input.error = &fehler;
    if (core::ILogging* logging = core::Logging().get())
        input.logHtml = logging->GetHtmlMessages(0, 0);
    return diagnosticsReport(selection, input);
}

} // namespace

std::string TActionController::DebugHtml(const std::string& AMessageText)
{
    return bericht(AMessageText, m_parameter, m_error).html;
}

core::Result<std::string> TActionController::DebugReport(const std::string& AMessageText)
{
    DiagnosticsReport report = bericht(AMessageText, m_parameter, m_error);
    if (!report.abbruchGrund.empty())
        return core::Error{report.abbruchGrund};
    return std::move(report.html);
}

core::Result<std::string> TActionController::BefehlAusfuehren(const std::string& protokoll,
                                                              const std::string& text,
                                                              const std::string&)
{
    if (protokoll == "debug:")
        return DebugHtml(text);
    if (protokoll == "edit:" || protokoll == "load:")
        return std::string();
    return unknownScriptCommand(protokoll);
}

core::Result<std::string> TActionController::SkriptAusfuehren(const std::vector<std::string>& tsl)
{
    std::string result;
    for (const std::string& zeile : tsl) {
        auto answer = SkriptAusfuehren(zeile, {});
        if (!answer)
            return answer;
        result += *answer;
    }
    return result;
}

core::Result<std::string> TActionController::SkriptAusfuehren(const std::string& zeile,
                                                              const std::string& todo)
{
    const TextCommand command = splitCommandLine(zeile);
    return BefehlAusfuehren(command.protokoll, command.text, todo);
}

} // namespace desktop
