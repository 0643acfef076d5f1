#include "desktop/search/TSuchenDialog.h"

#include "core/TTaviroIniFile.h"
#include "desktop/common/UserMessage.h"
#include "desktop/search/SearchDialogGeometry.h"
#include "desktop/search/ui_TSuchenDialog.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

namespace desktop {

namespace {

constexpr QSize kEntwurfsgroesse{640, 400};

bool istEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

int rowFromLetter(const QAbstractItemModel& model, QChar buchstabe)
{
    const QChar gesucht = buchstabe.toUpper();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString text = model.index(row, 0).data().toString();
        if (!text.isEmpty() && text.at(0).toUpper() >= gesucht)
            return row;
    }
    return -1;
}

TSuchenDialog::TSuchenDialog(QWidget* parent)
    : QDialog(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_ui(std::make_unique<Ui::TSuchenDialog>())
{
    m_ui->setupUi(this);
    setShouldClose(false);
    m_ui->LandFeld->setMaximumWidth(
        m_ui->LandFeld->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMM")));
    m_ui->FehlerLabel->hide();

    m_changeTimer = new QTimer(this);
    m_changeTimer->setObjectName(QStringLiteral("AenderungsTimer"));
    m_changeTimer->setSingleShot(true);
    m_changeTimer->setInterval(kSearchDelay);
    felderVerbinden();
    FormCreate();
    setHelpContext(265);
}

// A change of any field makes the search pending; the buttons and a double-click end it.
void TSuchenDialog::felderVerbinden()
{
    connect(m_changeTimer, &QTimer::timeout, this, &TSuchenDialog::searchIfChanged);
    connect(m_ui->SuchFeld, &QLineEdit::textChanged, this, &TSuchenDialog::FeldChange);
    connect(m_ui->StufeFeld, &QSpinBox::valueChanged, this, &TSuchenDialog::FeldChange);
    connect(m_ui->LandFeld, &QLineEdit::textChanged, this, &TSuchenDialog::landFeldChange);
    connect(m_ui->SuchCombobox, &QComboBox::currentIndexChanged, this,
            [this](int index) { SuchComboboxChange(index); });
    connect(m_ui->OkButton, &QPushButton::clicked, this, &TSuchenDialog::OkButtonClick);
    connect(m_ui->AbbruchButton, &QPushButton::clicked, this, &TSuchenDialog::AbbruchButtonClick);
    connect(m_ui->NameGrid, &QTableView::doubleClicked, this, &TSuchenDialog::OkButtonClick);

    // The dialog sees the keys before its fields do.
    for (QWidget* field : std::initializer_list<QWidget*>{
             m_ui->SuchCombobox, m_ui->SuchFeld, m_ui->LandFeld, m_ui->StufeFeld, m_ui->NameGrid})
        field->installEventFilter(this);
}

TSuchenDialog::~TSuchenDialog() = default;

QPushButton* TSuchenDialog::OkButton() const
{
    return m_ui->OkButton;
}

QPushButton* TSuchenDialog::AbbruchButton() const
{
    return m_ui->AbbruchButton;
}

QComboBox* TSuchenDialog::SuchCombobox() const
{
    return m_ui->SuchCombobox;
}

QLineEdit* TSuchenDialog::SuchFeld() const
{
    return m_ui->SuchFeld;
}

QLineEdit* TSuchenDialog::LandFeld() const
{
    return m_ui->LandFeld;
}

QSpinBox* TSuchenDialog::StufeFeld() const
{
    return m_ui->StufeFeld;
}

QTableView* TSuchenDialog::NameGrid() const
{
    return m_ui->NameGrid;
}

QLabel* TSuchenDialog::FehlerLabel() const
{
    return m_ui->FehlerLabel;
}

QLabel* TSuchenDialog::AuswahlLabel() const
{
    return m_ui->AuswahlLabel;
}

QLabel* TSuchenDialog::LandLabel() const
{
    return m_ui->LandLabel;
}

QLabel* TSuchenDialog::StufeLabel() const
{
    return m_ui->StufeLabel;
}

QString TSuchenDialog::landSchreibweise(const QString& text)
{
    const qsizetype strich = text.indexOf(QLatin1Char('-'));
    if (strich < 0)
        return text.toLower();
    return text.left(strich).toLower() + text.mid(strich).toUpper();
}

void TSuchenDialog::FeldChange()
{
    ++m_changed;
    m_ui->OkButton->setEnabled(true);
    m_changeTimer->start();
}

void TSuchenDialog::landFeldChange(const QString& text)
{
    const QString schreibweise = landSchreibweise(text);
    if (schreibweise != text) {
        const int caret = m_ui->LandFeld->cursorPosition();
        const QSignalBlocker block(m_ui->LandFeld);
        m_ui->LandFeld->setText(schreibweise);
        m_ui->LandFeld->setCursorPosition(caret);
    }
    FeldChange();
}

void TSuchenDialog::SuchComboboxChange(int)
{
    FeldChange();
}

void TSuchenDialog::NeuBerechnen()
{
    m_changed = 0;
}

void TSuchenDialog::searchIfChanged()
{
    if (m_changed < 1)
        return;
    m_changeTimer->stop();
    NeuBerechnen();
}

void TSuchenDialog::OkButtonClick()
{
    if (m_changed > 0) {
        searchIfChanged();
        return;
    }
    accept();
}

void TSuchenDialog::AbbruchButtonClick()
{
    reject();
}

void TSuchenDialog::toLetter(QChar buchstabe)
{
    searchIfChanged();
    QAbstractItemModel* model = m_ui->NameGrid->model();
    if (model == nullptr)
        return;
    const int row = rowFromLetter(*model, buchstabe);
    if (row >= 0)
        m_ui->NameGrid->setCurrentIndex(model->index(row, 0));
}

bool TSuchenDialog::dialogKey(QObject* target, QKeyEvent& event)
{
    if (istEnter(event.key())) {
        OkButtonClick();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        AbbruchButtonClick();
        return true;
    }
    if ((event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) && target != m_ui->NameGrid) {
        m_ui->NameGrid->setFocus(Qt::OtherFocusReason);
        QKeyEvent weiter(event.type(), event.key(), event.modifiers(), event.text());
        QCoreApplication::sendEvent(m_ui->NameGrid, &weiter);
        return true;
    }
    const QString text = event.text();
    if (target == m_ui->NameGrid && text.size() == 1 && text.at(0).isLetterOrNumber()) {
        toLetter(text.at(0));
        return true;
    }
    return false;
}

bool TSuchenDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && dialogKey(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Keys the fields leave unused arrive here, the F4 stamp among them.
void TSuchenDialog::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(*event);
    if (dialogKey(this, *event))
        return;
    QDialog::keyPressEvent(event);
}

void TSuchenDialog::geometrieHerstellen()
{
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    const std::optional<QRect> gespeichert =
        settings != nullptr ? readSearchDialogGeometry(*settings) : std::nullopt;
    const QScreen* bildschirm = screen();
    const QRect arbeitsbereich =
        bildschirm != nullptr ? bildschirm->availableGeometry() : QRect(QPoint(0, 0), size());
    QRect window = gespeichert.value_or(QRect(QPoint(0, 0), kEntwurfsgroesse));
    if (!gespeichert)
        window.moveCenter(arbeitsbereich.center());
    setGeometry(insideWorkArea(window, arbeitsbereich));
}

void TSuchenDialog::showEvent(QShowEvent* event)
{
    geometrieHerstellen();
    QDialog::showEvent(event);
}

void TSuchenDialog::hideEvent(QHideEvent* event)
{
    m_changeTimer->stop();
    if (core::TTaviroIniFile* settings = core::Programmeinstellungen().get()) {
        tellSettingNotSaved(writeSearchDialogGeometry(*settings, geometry()));
    }
    QDialog::hideEvent(event);
}

} // namespace desktop
