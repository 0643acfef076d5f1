/*
 * Turns a typed order number into one collapsible panel per order line, each panel holding a
 * TOrdavelAuftragFrame filled from that line. Typing a number shows the fetch button and clears
 * the previous panels. FetchOrder reads the lines through the injected ERP client or the global
 * one, then takes the locales and the customer reference from the last line. Edits of the locales
 * edit are copied into every frame, and a frame's label button calls back into EtikettZeigen,
 * which passes the frame's LabelOrder to showLabel. The frame list and the panels are emptied
 * together by removeRows.
 */
#include "desktop/dialogs/TOrdavelAuftragForm.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/WaitCursor.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/dialogs/TOrdavelAuftragFrame.h"
#include "desktop/dialogs/ui_TOrdavelAuftragForm.h"
#include "desktop/ribbon/CollapsiblePanel.h"
#include "online/TServiceOrdavelModule.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace desktop {

namespace {

constexpr int kPhraseKundenreferenz = 754;
// The help page of the window.
constexpr int kHilfeKontextAuftrag = 240;

constexpr const char* kKeinMaterial =
    "Zu diesem Teilauftrag wurde kein passendes Material gefunden.";
constexpr const char* kKeinLocale =
    "Für das Etikett ist kein Sprachen-Land angegeben: bitte unter „Sprachen-Länder“ mindestens "
    "eines eintragen, z. B. de-DE.";

// The phrase in the screen language, or the German text while no catalogue is installed.
} // namespace

// The fetch button starts hidden, and removeRows runs before FormCreate, so the locale, reference
// and hint widgets stay hidden until a fetch returns lines.
TOrdavelAuftragForm::TOrdavelAuftragForm(OrdavelOrderServices services, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_services(std::move(services)),
      m_ui(std::make_unique<Ui::TOrdavelAuftragForm>())
{
    m_ui->setupUi(this);
    setHelpContext(kHilfeKontextAuftrag);
    m_ui->AuftragAbrufenButton->hide();

    connect(m_ui->AuftragsnummerEdit, &QLineEdit::textChanged, this,
            &TOrdavelAuftragForm::numberChanged);
    connect(m_ui->AuftragAbrufenButton, &QPushButton::clicked, this,
            &TOrdavelAuftragForm::FetchOrder);
    connect(m_ui->LocalesEdit, &QLineEdit::textChanged, this,
            &TOrdavelAuftragForm::localesUebernehmen);

    removeRows();
    FormCreate();
}

TOrdavelAuftragForm::~TOrdavelAuftragForm() = default;

QLineEdit* TOrdavelAuftragForm::AuftragsnummerEdit() const
{
    return m_ui->AuftragsnummerEdit;
}

QPushButton* TOrdavelAuftragForm::AuftragAbrufenButton() const
{
    return m_ui->AuftragAbrufenButton;
}

QLineEdit* TOrdavelAuftragForm::LocalesEdit() const
{
    return m_ui->LocalesEdit;
}

QLabel* TOrdavelAuftragForm::KundenreferenzLabel() const
{
    return m_ui->KundenreferenzLabel;
}

QLabel* TOrdavelAuftragForm::HinweisLabel() const
{
    return m_ui->HinweisLabel;
}

QList<CollapsiblePanel*> TOrdavelAuftragForm::Panels() const
{
    // Only panels placed directly in the group's content widget are returned, so nothing nested
    // deeper inside them is counted.
    return m_ui->AuftraegePanelGroup->widget()->findChildren<CollapsiblePanel*>(
        Qt::FindDirectChildrenOnly);
}

// A changed number offers the fetch and takes away the lines of the previous order; the fetch
// trimming the number is no change of the user's.
void TOrdavelAuftragForm::numberChanged()
{
    if (m_fetchRunning)
        return;
    // A number of only blanks, such as "  ", trims to empty and keeps the button hidden.
    m_ui->AuftragAbrufenButton->setVisible(!m_ui->AuftragsnummerEdit->text().trimmed().isEmpty());
    removeRows();
}

// The panels, the order's locales and reference and the hint of the previous fetch go.
void TOrdavelAuftragForm::removeRows()
{
    // Emptied first so that a later edit of the locales no longer reaches frames that were handed
    // to the panels deleted next.
    m_etikettFrames.clear();
    for (CollapsiblePanel* panel : Panels())
        delete panel;
    m_ui->LocaleLabel->hide();
    m_ui->LocalesEdit->hide();
    m_ui->KundenreferenzLabel->hide();
    m_ui->HinweisLabel->hide();
    m_ui->HinweisLabel->clear();
    m_customerReference.clear();
}

void TOrdavelAuftragForm::FetchOrder()
{
    // The trim below fires textChanged; with the flag set, numberChanged returns at once, so the
    // button stays hidden and the rows are not removed a second time.
    m_fetchRunning = true;
    removeRows();
    m_ui->AuftragAbrufenButton->hide();
    m_ui->AuftragsnummerEdit->setText(m_ui->AuftragsnummerEdit->text().trimmed());
    m_fetchRunning = false;

    online::TServiceOrdavelModule& ordavel = m_services.ordavel != nullptr
                                                 ? *m_services.ordavel
                                                 : online::TServiceOrdavelModule::AssertInstance();
    online::TOrdavelAuftragArray rows;
    {
        // The wait cursor lasts only for the read and is gone before the panels are built.
        const auto cursor = core::WarteCursor();
        rows = ordavel.AuftragsinfosLesen(utf8(m_ui->AuftragsnummerEdit->text()));
    }
    // With no lines the window stays empty and the button hidden; it comes back only when the
    // number is changed.
    if (rows.empty())
        return;

    for (const online::TOrdavelAuftrag& zeile : rows) {
        auto* panel = new CollapsiblePanel(QString::number(zeile.Anzahl) + QStringLiteral("x  ") +
                                           qs(zeile.ProduktMaterialnr));
        // Inserted before the layout's last item, which therefore stays below the panels; the
        // first line goes to index 0 and the second to index 1.
        m_ui->panelLayout->insertWidget(m_ui->panelLayout->count() - 1, panel);
        auto* frame = new TOrdavelAuftragFrame;
        frame->setObjectName(QStringLiteral("OrdaAuftrFrame") + QString::number(Panels().size()));
        frame->Init(zeile);
        // The frame calls back into this form, and EtikettZeigen then builds the label from that
        // frame's current edits.
        frame->setOnEtikett([this](TOrdavelAuftragFrame& f) { EtikettZeigen(f); });
        panel->setContent(frame);
        m_etikettFrames.append(frame);
    }
    // All lines of an order carry the same locales and reference.
    m_ui->LocalesEdit->setText(qs(rows.back().Locales));
    m_customerReference = rows.back().Kundenreferenz;
    m_ui->LocaleLabel->show();
    m_ui->LocalesEdit->show();
    m_ui->KundenreferenzLabel->show();
    // removeRows has already cleared the hint, so a fetch without a message leaves it hidden.
    if (!ordavel.LastMessage().empty()) {
        m_ui->HinweisLabel->setText(qs(ordavel.LastMessage()));
        m_ui->HinweisLabel->show();
    }
    // Writes the customer reference just stored into its label.
    FormActivate();
}

void TOrdavelAuftragForm::FormActivate()
{
    // Rebuilt on every activation, so the caption follows the screen language.
    m_ui->KundenreferenzLabel->setText(screenPhrase(kPhraseKundenreferenz, "Kundenreferenz") +
                                       qs(m_customerReference));
}

void TOrdavelAuftragForm::localesUebernehmen()
{
    // Converted once and then overwrites the locales that each frame took from its own line in
    // Init.
    const std::string locales = utf8(m_ui->LocalesEdit->text());
    for (TOrdavelAuftragFrame* frame : m_etikettFrames)
        frame->setLocales(locales);
}

void TOrdavelAuftragForm::EtikettZeigen(TOrdavelAuftragFrame& frame)
{
    const LabelOrder order = frame.Etikettauftrag();
    // Without a locale no label is requested, and only the locale hint is shown.
    if (order.Locales.empty()) {
        message(kKeinLocale);
        return;
    }
    // With no preview connected, the user still gets the material message with this error
    // appended.
    core::Status status = m_services.showLabel
                              ? m_services.showLabel(order)
                              : core::Status(core::Error{"no label preview is connected"});
    if (!status)
        message(std::string(kKeinMaterial) + "\n" + status.error());
}

void TOrdavelAuftragForm::message(const std::string& text)
{
    // Without a logging instance the message is dropped and nothing is shown.
    if (core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

void TOrdavelAuftragForm::closeEvent(QCloseEvent* event)
{
    FormClose(*event);
}

void TOrdavelAuftragForm::keyPressEvent(QKeyEvent* event)
{
    // Every key goes to FormKeyDown first.
    FormKeyDown(*event);
    // Return and Enter are consumed here whether or not a fetch starts; they start one only when
    // the fetch button is visible and enabled.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!m_ui->AuftragAbrufenButton->isHidden() && m_ui->AuftragAbrufenButton->isEnabled())
            FetchOrder();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace desktop
