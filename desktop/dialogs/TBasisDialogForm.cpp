#include "desktop/dialogs/TBasisDialogForm.h"

#include "core/ILocaleRes.h"
#include "desktop/common/QtText.h"
#include "desktop/dialogs/ui_TBasisDialogForm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace desktop {

namespace {

// Caption phrase and colours of each message type; an empty colour keeps the
// window's own.
struct MessageTypeLook {
    core::TMsgDlgType type;
    int captionPhrase;
    const char* background;
    const char* text;
};

constexpr std::array<MessageTypeLook, 5> kLooks = {{
    {core::TMsgDlgType::mtWarning, 329, "grey", "white"},
    {core::TMsgDlgType::mtError, 93, "maroon", "white"},
    {core::TMsgDlgType::mtInformation, 126, "", ""},
    {core::TMsgDlgType::mtConfirmation, 260, "", ""},
    {core::TMsgDlgType::mtCustom, 37, "", ""},
}};

const MessageTypeLook& lookFor(core::TMsgDlgType type)
{
    for (const MessageTypeLook& look : kLooks) {
        if (look.type == type)
            return look;
    }
    return kLooks[2];
}

QString phrase(int number, const char* fallback)
{
    if (!core::LocaleRes())
        return QString::fromUtf8(fallback);
    const QString text = qs(core::LocaleRes()->LoadString(number));
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

// The message area's frame and, for a message type with a font colour of its own, the colour of
// its texts: the frame's style sheet takes the texts in the area out of the window's palette, so
// the colour goes into the style sheet too.
QString dialogShapeStil(const char* textColour)
{
    QString stil = QStringLiteral("#DialogShape { border: 4px solid palette(highlight); }");
    if (*textColour)
        stil += QStringLiteral(" #DialogShape QLabel { color: %1; }").arg(QLatin1String(textColour));
    return stil;
}

} // namespace

TBasisDialogForm::TBasisDialogForm(QWidget* parent)
    : QDialog(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_ui(std::make_unique<Ui::TBasisDialogForm>())
{
    m_ui->setupUi(this);
    m_ui->DialogShape->setStyleSheet(dialogShapeStil(""));
    QPalette white = m_ui->ButtonPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_ui->ButtonPanel->setPalette(white);

    // Each button ends the dialog with the result SetMessageType gave it.
    for (QPushButton* button : {AbbruchButton(), NegativButton(), PositivButton()}) {
        connect(button, &QPushButton::clicked, this,
                [this, button] { done(button->property("modalResult").toInt()); });
    }
    buttonEinrichten(AbbruchButton(), true, QStringLiteral("Abbruch"), core::modal::mrCancel);
    buttonEinrichten(NegativButton(), true, QStringLiteral("Nein"), core::modal::mrCancel);
    buttonEinrichten(PositivButton(), true, QStringLiteral("Ja"), core::modal::mrOk);

    FormCreate();
    setShouldClose(false);
}

TBasisDialogForm::~TBasisDialogForm() = default;

QPushButton* TBasisDialogForm::PositivButton() const
{
    return m_ui->PositivButton;
}

QPushButton* TBasisDialogForm::NegativButton() const
{
    return m_ui->NegativButton;
}

QPushButton* TBasisDialogForm::AbbruchButton() const
{
    return m_ui->AbbruchButton;
}

QVBoxLayout* TBasisDialogForm::content() const
{
    return m_ui->inhaltLayout;
}

QFrame* TBasisDialogForm::DialogShape() const
{
    return m_ui->DialogShape;
}

// A button the message does not ask for is hidden (and disabled, so Enter cannot press it), its
// caption in the screen language all the same: a notice shows OK alone, no greyed No or Cancel.
void TBasisDialogForm::buttonEinrichten(QPushButton* button, bool enabled, const QString& caption,
                                        int result)
{
    button->setVisible(enabled);
    button->setEnabled(enabled);
    button->setText(caption);
    if (enabled)
        button->setProperty("modalResult", result);
}

void TBasisDialogForm::SetMessageType(core::TMsgDlgType AType, core::TMsgDlgButtons AButtons,
                                      int HelpCtx, std::optional<core::TMsgDlgBtn> ADefault)
{
    const MessageTypeLook& look = lookFor(AType);
    QPalette palette = QDialog::palette();
    palette.setColor(QPalette::Window, *look.background
                                           ? QColor(QString::fromLatin1(look.background))
                                           : QPalette().color(QPalette::Button));
    palette.setColor(QPalette::WindowText, *look.text ? QColor(QString::fromLatin1(look.text))
                                                      : QPalette().color(QPalette::WindowText));
    setPalette(palette);
    m_ui->DialogShape->setStyleSheet(dialogShapeStil(look.text));
    setWindowTitle(phrase(look.captionPhrase, "Information"));
    if (HelpCtx > 0)
        setHelpContext(HelpCtx);

    using core::TMsgDlgBtn;
    if (core::hasButton(AButtons, TMsgDlgBtn::mbOK))
        buttonEinrichten(PositivButton(), true, QStringLiteral("&OK"), core::modal::mrOk);
    else if (core::hasButton(AButtons, TMsgDlgBtn::mbYes))
        buttonEinrichten(PositivButton(), true, phrase(188, "&Ja"), core::modal::mrYes);
    else
        buttonEinrichten(PositivButton(), false, phrase(188, "&Ja"), core::modal::mrNone);
    buttonEinrichten(NegativButton(), core::hasButton(AButtons, TMsgDlgBtn::mbNo),
                     phrase(197, "&Nein"), core::modal::mrNo);
    buttonEinrichten(AbbruchButton(), core::hasButton(AButtons, TMsgDlgBtn::mbCancel),
                     phrase(153, "&Abbruch"), core::modal::mrCancel);

    QPushButton* standard = PositivButton();
    if (ADefault == TMsgDlgBtn::mbNo && NegativButton()->isEnabled())
        standard = NegativButton();
    else if (ADefault == TMsgDlgBtn::mbCancel && AbbruchButton()->isEnabled())
        standard = AbbruchButton();
    for (QPushButton* button : {AbbruchButton(), NegativButton(), PositivButton()})
        button->setDefault(button == standard);
    standard->setFocus();
}

void TBasisDialogForm::closeEvent(QCloseEvent* event)
{
    FormClose(*event);
    if (event->isAccepted())
        QDialog::closeEvent(event);
}

void TBasisDialogForm::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(*event);
    QDialog::keyPressEvent(event);
}

} // namespace desktop
