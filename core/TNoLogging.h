#pragma once

#include "core/Logging.h"

namespace core {

// The logging that keeps no log: entries and job information are dropped and
// every query answers an empty value. It shows modal messages in the dialog
// window it is given; without one, it writes the message to the log (which
// this class drops, a subclass may keep) and answers the button that changes
// nothing (see defaultAnswer).
class TNoLogging : public ILogging {
public:
    void DeleteEntries(const std::string&) override {}
    void ClearControls() override {}
    void SetLogMode(int) override {}
    std::string GetBaseUrl() override { return m_baseUrl; }
    void SetBaseUrl(const std::string&) override {}
    JobId GetNewJobId() override { return 0; }
    std::string GetKennung(JobId) override { return {}; }
    std::string GetKundeKennung(JobId) override { return {}; }
    std::string GetFeld(JobId) override { return {}; }
    std::string GetPhrase(JobId) override { return {}; }
    std::string GetKontext(JobId) override { return {}; }
    void SetJobInfoKunde(JobId, const std::string&) override {}
    void SetJobInfoProdukt(JobId, const std::string&) override {}
    void SetJobInfoGruppe(JobId, const std::string&) override {}
    void SetJobInfoKundeKennung(JobId, const std::string&) override {}
    void SetJobInfoKennung(JobId, const std::string&) override {}
    void SetJobInfoStoffId(JobId, const std::string&) override {}
    void SetJobInfoFeld(JobId, const std::string&) override {}
    void SetJobInfoPhrase(JobId, const std::string&) override {}
    void SetJobInfoSprache(JobId, const std::string&) override {}
    void SetJobInfoLand(JobId, const std::string&) override {}
    void SetJobInfoKontext(JobId, const std::string&) override {}
    void AddEntry(TMessageId, const std::string&) override {}
    void AddEntry(TMessageId, const std::vector<std::string>&) override {}
    void AddProduktEntry(const std::string&, TMessageId, const std::string&, bool) override {}
    void AddBreak(TMeldungsart) override {}
    void ConnectControl(ControlHandle, JobId, TMeldungsarten) override {}
    void DisconnectControl(ControlHandle) override {}
    void SetFocusControl(ControlHandle) override {}
    void ExportXml(JobId, TMeldungsarten) override {}
    std::string GetHtmlMessages(TMeldungsarten, JobId) override { return {}; }
    void SaveHtmlMessages(TMeldungsarten, const std::string&) override {}
    void SaveTextMessages(TMeldungsarten, const std::string&) override {}
    void SaveCsvMessages(TMeldungsarten, const std::string&) override {}
    TMeldungsart GetMaxMessage() override { return m_maxMessageKind; }
    void ResetMaxMessage() override { m_maxMessageKind = TMeldungsart::maVerbose; }
    void SetProgressBar(ControlHandle) override {}
    ControlHandle GetProgressBar() override { return nullptr; }
    void SetProgressState(bool) override {}
    void SetProgressValue(int, int) override {}
    void SetModalDialogForm(std::shared_ptr<IDialogForm> AForm) override;
    int ModalerDialog(const std::string& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                      int HelpCtx, std::optional<TMsgDlgBtn> ADefault = std::nullopt) override;

    // The answer given when no dialog window is set: Cancel, No, OK, Close,
    // Abort or Ignore, the first of these the buttons offer, so that a question
    // nobody can see never agrees to anything; mrNone for an empty set.
    static int defaultAnswer(TMsgDlgButtons AButtons);

private:
    std::string m_baseUrl;
    TMeldungsart m_maxMessageKind = TMeldungsart::maSilent;
    std::shared_ptr<IDialogForm> m_modalDialogForm;
};

} // namespace core
