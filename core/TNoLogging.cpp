/*
 * Handles the dialog part of the no-log logging. A question goes to the dialog form if one is set.
 * Otherwise defaultAnswer picks the first offered button from kDefaultButtons, and the message
 * goes to AddEntry with that answer.
 */
#include "core/TNoLogging.h"

#include <utility>

namespace core {

namespace {

struct DefaultButton {
    TMsgDlgBtn button;
    int result;
};

// Rows after Ignore are reached only when none of the earlier buttons is offered; for example,
// Yes|No answers mrNo.
constexpr DefaultButton kDefaultButtons[] = {
    {TMsgDlgBtn::mbCancel, modal::mrCancel}, {TMsgDlgBtn::mbNo, modal::mrNo},
    {TMsgDlgBtn::mbOK, modal::mrOk},         {TMsgDlgBtn::mbClose, modal::mrClose},
    {TMsgDlgBtn::mbAbort, modal::mrAbort},   {TMsgDlgBtn::mbIgnore, modal::mrIgnore},
    {TMsgDlgBtn::mbNoToAll, modal::mrNoToAll}, {TMsgDlgBtn::mbRetry, modal::mrRetry},
    {TMsgDlgBtn::mbYes, modal::mrYes},       {TMsgDlgBtn::mbYesToAll, modal::mrYesToAll},
    {TMsgDlgBtn::mbAll, modal::mrAll},       {TMsgDlgBtn::mbHelp, modal::mrHelp},
};

} // namespace

void TNoLogging::SetModalDialogForm(std::shared_ptr<IDialogForm> AForm)
{
    // A new form is hidden until a dialog asks for it. Passing null clears the form, so later
    // questions take the default answer.
    if (AForm)
        AForm->Hide();
    m_modalDialogForm = std::move(AForm);
}

int TNoLogging::ModalerDialog(const std::string& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                              int HelpCtx, std::optional<TMsgDlgBtn> ADefault)
{
    if (m_modalDialogForm)
        return m_modalDialogForm->SetDialog(Msg, AType, AButtons, HelpCtx, ADefault);
    const int answer = defaultAnswer(AButtons);
    // Only mtError is logged as msgError; every other dialog type is logged as msgInfo.
    AddEntry(AType == TMsgDlgType::mtError ? TMessageId::msgError : TMessageId::msgInfo,
             Msg + " (no dialog window; answered " + std::to_string(answer) + ")");
    return answer;
}

int TNoLogging::defaultAnswer(TMsgDlgButtons AButtons)
{
    for (const DefaultButton& candidate : kDefaultButtons) {
        if (hasButton(AButtons, candidate.button))
            return candidate.result;
    }
    return modal::mrNone;
}

} // namespace core
