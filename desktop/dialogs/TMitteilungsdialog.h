#pragma once

#include "core/Logging.h"
#include "desktop/dialogs/TBasisDialogForm.h"
#include "layout/IPrintProgress.h"

#include <memory>

class QProgressBar;

namespace Ui {
class TMitteilungsdialog;
}

namespace desktop {

// The one message dialog of the desktop: the logging shows every message box
// through it (SetDialog, modal), and long operations show their progress in it
// (modeless) with a Cancel button that sets Cancelled(); a print job drives that
// display through IPrintProgress.
class TMitteilungsdialog : public TBasisDialogForm,
                           public core::IDialogForm,
                           public layout::IPrintProgress {
    Q_OBJECT
public:
    explicit TMitteilungsdialog(QWidget* parent = nullptr);
    ~TMitteilungsdialog() override;

    // Shows the message modally and answers the pressed button's modal result
    // (OK 1, Cancel 2, Yes 6, No 7); closing the window otherwise answers Cancel. Enter presses
    // ADefault, else OK or Yes.
    int SetDialog(const std::string& Msg, core::TMsgDlgType AType, core::TMsgDlgButtons AButtons,
                  int HelpCtx, std::optional<core::TMsgDlgBtn> ADefault = std::nullopt) override;
    void Hide() override { hide(); }

    // The message; setting it sizes the dialog to the text.
    const QString& Nachricht() const { return m_nachricht; }
    void setMessage(const QString& value);

    // Progress display: shows the text and a bar of `maximum` steps without
    // waiting; Cancel then ends the display and sets Cancelled().
    void StartProgress(const QString& text, int maximum);
    void FortschrittSetzen(int position);
    void FortschrittBeenden();
    bool Cancelled() const { return m_abgebrochen; }

    // The progress display as a print job drives it: StartProgress, then the message and one
    // step of the bar for each sheet, handling pending events so that Cancel is seen.
    void progressBegin(const std::string& message, int steps) override;
    void progressStep(const std::string& message) override;
    bool progressCancelled() const override { return m_abgebrochen; }

    // Caption, message and the logging's job fields, as the copy button puts
    // them on the clipboard.
    QString copyText() const;
    QProgressBar* ProgressBar() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void abbruchGeklickt();
    // The copy button's caption and hint in the screen language.
    void captionCopyButton();

    std::unique_ptr<Ui::TMitteilungsdialog> m_ui;
    QString m_nachricht;
    bool m_progress = false;
    bool m_abgebrochen = false;
};

} // namespace desktop
