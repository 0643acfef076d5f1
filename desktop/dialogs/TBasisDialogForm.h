#pragma once

#include "core/Logging.h"
#include "desktop/base/TBasisForm.h"

#include <QDialog>

#include <memory>

class QFrame;
class QPushButton;
class QVBoxLayout;

namespace Ui {
class TBasisDialogForm;
}

namespace desktop {

// The look of the system's dialogs: a framed message area on the left and, on
// a white panel on the right, the logo and three buttons whose captions and
// results follow the message type. Closing hides the dialog for reuse.
class TBasisDialogForm : public QDialog, public TBasisForm {
    Q_OBJECT
public:
    explicit TBasisDialogForm(QWidget* parent = nullptr);
    ~TBasisDialogForm() override;

    // Caption and colours by message type, and the three buttons by the set:
    // Positiv shows OK (or else Yes), Negativ No, Abbruch Cancel; a button
    // whose kind is not in the set is hidden. Texts from the screen
    // language's phrases. Enter presses the button of ADefault (No, Cancel)
    // when it is offered, else Positiv.
    void SetMessageType(core::TMsgDlgType AType, core::TMsgDlgButtons AButtons, int HelpCtx,
                        std::optional<core::TMsgDlgBtn> ADefault = std::nullopt);

    QPushButton* PositivButton() const;
    QPushButton* NegativButton() const;
    QPushButton* AbbruchButton() const;

protected:
    // The left-hand area inside the frame, where derived dialogs put their content.
    QVBoxLayout* content() const;
    QFrame* DialogShape() const;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buttonEinrichten(QPushButton* button, bool enabled, const QString& caption, int result);

    std::unique_ptr<Ui::TBasisDialogForm> m_ui;
};

} // namespace desktop
