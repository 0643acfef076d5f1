/*
 * Implements the desktop's message dialog, which one window serves in two modes: SetDialog runs it
 * modally as a message box, and StartProgress shows it modelessly with a bar and Cancel alone.
 * m_progress records which mode is active, and abbruchGeklickt uses it either to end the progress
 * display and set the cancelled flag or to finish the modal run. setMessage sizes the window to
 * the text each time, starting from the minimum size. The copy button puts the caption, the
 * message and any job fields the logging has set on the clipboard.
 */
#include "desktop/dialogs/TMitteilungsdialog.h"

#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/dialogs/ui_TMitteilungsdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace desktop {

namespace {

constexpr int kMinWidth = 440;
constexpr int kPhraseKopieren = 1101;        // "Copy"
constexpr int kPhraseKopierenHinweis = 1102; // "Copy the message to the clipboard"
constexpr int kMinHeight = 201;

// The logging's job fields that the copied text carries when they are set.
struct JobFeld {
    const char* label;
    std::string (core::ILogging::*read)(core::JobId);
};
// Copied in this order, one line per field.
constexpr JobFeld kJobFelder[] = {
    {"Kennung", &core::ILogging::GetKennung},
    {"KennungKunde", &core::ILogging::GetKundeKennung},
    {"Feld", &core::ILogging::GetFeld},
    {"Phrase", &core::ILogging::GetPhrase},
};

} // namespace

TMitteilungsdialog::TMitteilungsdialog(QWidget* parent)
    : TBasisDialogForm(parent),
      m_ui(std::make_unique<Ui::TMitteilungsdialog>())
{
    setObjectName(QStringLiteral("Mitteilungsdialog"));
    setWindowTitle(QStringLiteral("Mitteilungsdialog"));
    setMinimumSize(kMinWidth, kMinHeight);

    auto* contentWidget = new QWidget(DialogShape());
    m_ui->setupUi(contentWidget);
    content()->addWidget(contentWidget);
    // The message scrolls on the dialog's own colour, which tells its type.
    m_ui->NachrichtScrollArea->viewport()->setAutoFillBackground(false);
    m_ui->NachrichtFlaeche->setAutoFillBackground(false);
    connect(m_ui->CopyButton, &QToolButton::clicked, this,
            [this] { QApplication::clipboard()->setText(copyText()); });

    // During a progress display Cancel ends the operation instead of a modal answer.
    disconnect(AbbruchButton(), &QPushButton::clicked, this, nullptr);
    connect(AbbruchButton(), &QPushButton::clicked, this, &TMitteilungsdialog::abbruchGeklickt);
    // Starts at the minimum size; setMessage grows the window from there.
    resize(kMinWidth, kMinHeight);
}

TMitteilungsdialog::~TMitteilungsdialog() = default;

QProgressBar* TMitteilungsdialog::ProgressBar() const
{
    return m_ui->ProgressBar;
}

void TMitteilungsdialog::abbruchGeklickt()
{
    if (m_progress) {
        m_abgebrochen = true;
        FortschrittBeenden();
        return;
    }
    // Outside a progress display, this ends exec with the integer kept in the button's modalResult
    // property.
    done(AbbruchButton()->property("modalResult").toInt());
}

int TMitteilungsdialog::SetDialog(const std::string& Msg, core::TMsgDlgType AType,
                                  core::TMsgDlgButtons AButtons, int HelpCtx,
                                  std::optional<core::TMsgDlgBtn> ADefault)
{
    m_progress = false;
    m_ui->ProgressBar->hide();
    SetMessageType(AType, AButtons, HelpCtx, ADefault);
    captionCopyButton();
    setMessage(qs(Msg));
    // Hidden first, so that a window still shown by a progress display is shown again by exec as a
    // modal one.
    hide();
    const int result = exec();
    // Rejected (0) comes from closing the window or pressing Escape and becomes Cancel; a button's
    // result passes through unchanged.
    return result == QDialog::Rejected ? core::modal::mrCancel : result;
}

void TMitteilungsdialog::captionCopyButton()
{
    m_ui->CopyButton->setText(screenPhrase(kPhraseKopieren, "Kopieren"));
    m_ui->CopyButton->setToolTip(screenPhrase(kPhraseKopierenHinweis,
                                              "Meldung in die Zwischenablage kopieren"));
}

void TMitteilungsdialog::setMessage(const QString& value)
{
    // Resetting to the minimum first lets a short message shrink a window that a longer one had
    // grown.
    resize(kMinWidth, kMinHeight);
    m_nachricht = value;
    m_ui->NachrichtPaintbox->setText(value);
    // The paint box's share of the minimum window: the frame less the copy
    // button row, the bar and the margins.
    const int boxWidth = kMinWidth - 100 - 32;
    const int boxHoehe = kMinHeight - 63 - 28;
    const QRect needed = QFontMetrics(m_ui->NachrichtPaintbox->font())
                             .boundingRect(QRect(0, 0, boxWidth, 0), Qt::TextWordWrap, value);
    int breite = kMinWidth;
    int hoehe = kMinHeight;
    if (needed.width() > boxWidth)
        breite += needed.width() - boxWidth;
    if (needed.height() > boxHoehe)
        hoehe += needed.height() - boxHoehe;
    // Never past the screen: a longer text scrolls, and the buttons stay in sight.
    if (const QScreen* screen = this->screen()) {
        // At most nine tenths of the available screen, but never below the minimum size, even on a
        // small screen.
        const QSize most = screen->availableGeometry().size() * 9 / 10;
        breite = std::min(breite, std::max(kMinWidth, most.width()));
        hoehe = std::min(hoehe, std::max(kMinHeight, most.height()));
    }
    resize(breite, hoehe);
}

void TMitteilungsdialog::StartProgress(const QString& text, int maximum)
{
    m_progress = true;
    m_abgebrochen = false;
    SetMessageType(core::TMsgDlgType::mtCustom, core::buttons({core::TMsgDlgBtn::mbCancel}), 0,
                   core::TMsgDlgBtn::mbCancel);
    // A progress display answers nothing: it offers Cancel alone.
    PositivButton()->hide();
    NegativButton()->hide();
    captionCopyButton();
    setMessage(text);
    // A maximum of 0 gives the range 0 to 0, which Qt's bar shows as busy rather than as a share.
    m_ui->ProgressBar->setRange(0, maximum);
    m_ui->ProgressBar->setValue(0);
    m_ui->ProgressBar->show();
    show();
}

void TMitteilungsdialog::FortschrittSetzen(int position)
{
    m_ui->ProgressBar->setValue(position);
    // Handles pending events, so that the bar repaints and a Cancel click reaches abbruchGeklickt
    // while the caller's loop runs.
    QApplication::processEvents();
}

void TMitteilungsdialog::progressBegin(const std::string& message, int steps)
{
    StartProgress(qs(message), steps);
    QApplication::processEvents();
}

void TMitteilungsdialog::progressStep(const std::string& message)
{
    // A Cancel pressed ended the display; the job asks progressCancelled next.
    if (!m_progress)
        return;
    setMessage(qs(message));
    // One step per call: the bar's own value is the counter, set to 0 by StartProgress and on
    // hide.
    FortschrittSetzen(m_ui->ProgressBar->value() + 1);
}

void TMitteilungsdialog::FortschrittBeenden()
{
    // Clearing m_progress makes later progressStep calls do nothing; m_abgebrochen is left as it
    // is, so Cancelled() still reports a cancel.
    m_progress = false;
    hide();
}

QString TMitteilungsdialog::copyText() const
{
    // The lines are separated by CR LF.
    QString text = windowTitle() + QStringLiteral("\r\n") + m_nachricht;
    core::ILogging* logging = core::Logging().get();
    // Without a logging, only the caption and the message are copied.
    if (logging == nullptr)
        return text;
    for (const JobFeld& field : kJobFelder) {
        // Each field is read for job 0; an empty value leaves its line out.
        const std::string value = (logging->*field.read)(0);
        if (!value.empty())
            text += QStringLiteral("\r\n") + QString::fromLatin1(field.label) +
                    QStringLiteral(": ") + qs(value);
    }
    return text;
}

void TMitteilungsdialog::hideEvent(QHideEvent* event)
{
    // The bar starts at zero the next time the dialog is shown.
    m_ui->ProgressBar->setValue(0);
    TBasisDialogForm::hideEvent(event);
}

} // namespace desktop
