#pragma once

#include "core/ServiceSlot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Severity of a message.
enum class TMeldungsart : std::uint8_t { maSilent, maVerbose, maInfo, maHint, maWarning, maError, maStop };
using TMeldungsarten = std::uint8_t;  // bit (1 << TMeldungsart)

// Kind of a message passed to AddEntry.
enum class TMessageId : std::uint8_t {
    msgNone,
    msgVerbose,
    msgInfo,
    msgHint,
    msgWarning,
    msgError,
    msgRefdaten,
    msgSoftware,
    msgSoftwareException,
    msgKonfig,
    msgStop,
    msgStopUeberarbeitung,
    msgHintGeneral,
    msgWarningGeneral,
    msgAnfang,
    msgEnde,
    msgInternalError,
    msgGroupfileNotFound,
    msgDeliverableNotFound,
    msgSyntaxError,
    msgNetworkError,
    msgLogo,
    msgDataDict,
    msgDebug,
    msgClpError,
    msgClpStop,
    msgUfiGen,
    msgUfiVal,
};
std::string_view messageIdName(TMessageId id);
// The severity a message of that kind has.
TMeldungsart severityOf(TMessageId id);

// Message box values; their order is stored and compared by callers.
enum class TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum class TMsgDlgBtn : std::uint8_t {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose,
};
using TMsgDlgButtons = std::uint16_t;  // bit (1 << TMsgDlgBtn)
constexpr TMsgDlgButtons buttons(std::initializer_list<TMsgDlgBtn> list)
{
    TMsgDlgButtons set = 0;
    for (TMsgDlgBtn b : list)
        set = static_cast<TMsgDlgButtons>(set | (1u << static_cast<unsigned>(b)));
    return set;
}
constexpr bool hasButton(TMsgDlgButtons set, TMsgDlgBtn b)
{
    return (set & (1u << static_cast<unsigned>(b))) != 0;
}

// Modal results as the window platform numbers them.
namespace modal {
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrClose = 8;
inline constexpr int mrHelp = 9;
inline constexpr int mrTryAgain = 10;
inline constexpr int mrContinue = 11;
inline constexpr int mrAll = 12;
inline constexpr int mrNoToAll = 13;
inline constexpr int mrYesToAll = 14;
} // namespace modal

// The modal message window a front end provides.
class IDialogForm {
public:
    virtual ~IDialogForm() = default;
    // Shows the message modally; answers the pressed button as a modal result. ADefault is the
    // button Enter presses (a question whose Yes could do harm defaults to No); unset: the
    // positive one, OK or Yes.
    virtual int SetDialog(const std::string& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                          int HelpCtx, std::optional<TMsgDlgBtn> ADefault = std::nullopt) = 0;
    // Takes the window off the screen (used when it becomes the logging's dialog).
    virtual void Hide() {}
};

// Window controls the logging may be connected to; opaque below the desktop.
using ControlHandle = void*;
using JobId = double;  // a date-time

// Messages and modal questions of every subsystem.
class ILogging {
public:
    virtual ~ILogging() = default;
    virtual void DeleteEntries(const std::string& AInitials) = 0;
    virtual void ClearControls() = 0;
    virtual void SetLogMode(int AMode) = 0;
    virtual std::string GetBaseUrl() = 0;
    virtual void SetBaseUrl(const std::string& AUrl) = 0;
    virtual JobId GetNewJobId() = 0;
    virtual std::string GetKennung(JobId AJobId) = 0;
    virtual std::string GetKundeKennung(JobId AJobId) = 0;
    virtual std::string GetFeld(JobId AJobId) = 0;
    virtual std::string GetPhrase(JobId AJobId) = 0;
    virtual std::string GetKontext(JobId AJobId) = 0;
    virtual void SetJobInfoKunde(JobId AJobId, const std::string& AKunde) = 0;
    virtual void SetJobInfoProdukt(JobId AJobId, const std::string& AProdukt) = 0;
    virtual void SetJobInfoGruppe(JobId AJobId, const std::string& AGruppe) = 0;
    virtual void SetJobInfoKundeKennung(JobId AJobId, const std::string& AKundeKennung) = 0;
    virtual void SetJobInfoKennung(JobId AJobId, const std::string& AKennung) = 0;
    virtual void SetJobInfoStoffId(JobId AJobId, const std::string& AStoffId) = 0;
    virtual void SetJobInfoFeld(JobId AJobId, const std::string& AFeld) = 0;
    virtual void SetJobInfoPhrase(JobId AJobId, const std::string& APhrase) = 0;
    virtual void SetJobInfoSprache(JobId AJobId, const std::string& ASprache) = 0;
    virtual void SetJobInfoLand(JobId AJobId, const std::string& ALand) = 0;
    virtual void SetJobInfoKontext(JobId AJobId, const std::string& AKontext) = 0;
    virtual void AddEntry(TMessageId AMessageId, const std::string& AText) = 0;
    virtual void AddEntry(TMessageId AMessageId, const std::vector<std::string>& AArgs) = 0;
    virtual void AddProduktEntry(const std::string& AKennung, TMessageId AMessageId,
                                 const std::string& AText, bool AKontextSetzen) = 0;
    virtual void AddBreak(TMeldungsart AMessageArt) = 0;
    virtual void ConnectControl(ControlHandle AControl, JobId AStartTime,
                                TMeldungsarten AMeldungsarten) = 0;
    virtual void DisconnectControl(ControlHandle AControl) = 0;
    virtual void SetFocusControl(ControlHandle AControl) = 0;
    virtual void ExportXml(JobId AStartTime, TMeldungsarten AMeldungsarten) = 0;
    virtual std::string GetHtmlMessages(TMeldungsarten AMeldungsarten, JobId AStartTime) = 0;
    virtual void SaveHtmlMessages(TMeldungsarten AMeldungsarten, const std::string& AFilename) = 0;
    virtual void SaveTextMessages(TMeldungsarten AMeldungsarten, const std::string& AFilename) = 0;
    virtual void SaveCsvMessages(TMeldungsarten AMeldungsarten, const std::string& AFilename) = 0;
    virtual TMeldungsart GetMaxMessage() = 0;
    virtual void ResetMaxMessage() = 0;
    virtual void SetProgressBar(ControlHandle ABar) = 0;
    virtual ControlHandle GetProgressBar() = 0;
    virtual void SetProgressState(bool AStart) = 0;
    virtual void SetProgressValue(int ACurrent, int AMax) = 0;
    virtual void SetModalDialogForm(std::shared_ptr<IDialogForm> AForm) = 0;
    // The message in the modal dialog window, as IDialogForm::SetDialog shows it.
    virtual int ModalerDialog(const std::string& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                              int HelpCtx, std::optional<TMsgDlgBtn> ADefault = std::nullopt) = 0;
};

// The installed logging; empty until a front end sets it.
ServiceSlot<ILogging>& Logging();

// Adds an entry when a logging is installed; code that may run before start-up
// has finished reports through this. An error (a severity of maError or above) also counts for
// the ReportedErrors scopes of the calling thread.
void logEntry(TMessageId id, const std::string& text);

// The errors reported through logEntry on this thread while the scope lives, for work that must
// tell whether it ended with an error though it went on (one document of a batch run, whose
// picture could not be drawn). Scopes nest; an error counts for every scope around it.
class ReportedErrors {
public:
    ReportedErrors();
    ~ReportedErrors();
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;

    // The texts of the errors, in the order they were reported.
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    friend void logEntry(TMessageId id, const std::string& text);

    ReportedErrors* m_outer;
    std::vector<std::string> m_errors;
};

} // namespace core
