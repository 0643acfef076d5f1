#include "desktop/options/TOptionenForm.h"

#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/ProgramSettings.h"
#include "core/TTaviroIniFile.h"
#include "desktop/actions/IScript.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/QtText.h"
#include "desktop/base/RememberedSize.h"
#include "desktop/options/DesignerForms.h"
#include "desktop/options/SettingBinder.h"
#include "layout/DocumentSettings.h"
#include "layout/TOutputInstructions.h"
#include "platform/print/PrinterList.h"
#include "ui_TOptionenForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cassert>

namespace desktop {

namespace {

constexpr int kOptionsHelp = 214;

// The names of product numbers; the last item, phrase 232 in parentheses, writes -1.
constexpr int kNumberNamePhrases[] = {774, 397, 840};
constexpr int kNoNumberName = -1;

PrinterOffer printersOfTheService()
{
    PrinterOffer offer;
    auto list = platform::PrinterList::read();
    if (!list)
        return offer;
    for (const platform::Printer& printer : list->printers()) {
        offer.names.push_back(printer.displayName());
        if (printer.isDefault)
            offer.systemDefault = printer.displayName();
    }
    return offer;
}

} // namespace

TOptionenForm::TOptionenForm(core::IniSettings* settings, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_ui(std::make_unique<Ui::TOptionenForm>()),
      m_settings(settings != nullptr ? settings : core::Programmeinstellungen().get()),
      m_printerSource(&printersOfTheService)
{
    assert(m_settings != nullptr && "an options window needs settings");
    m_ui->setupUi(this);
    m_binder = std::make_unique<SettingBinder>(*m_settings, *this);
    setHelpContext(kOptionsHelp);
    idsFromTags(*m_ui->logoButtons);
    bindOutputPage();
    bindSoftwarePage();
    connectPrinters();
    FormCreate();
    // Opens as large as its pages want (the whole tab bar), or as the user left it; `settings`
    // null: the program's settings object at each use, which may go before this window.
    RememberedSize::apply(*this, settings);
}

TOptionenForm::~TOptionenForm() = default;

void TOptionenForm::showReason(const std::string& text)
{
    auto* label = findChild<QLabel*>(QStringLiteral("reasonLabel"), Qt::FindDirectChildrenOnly);
    if (label == nullptr) {
        label = new QLabel(this);
        label->setObjectName(QStringLiteral("reasonLabel"));
        label->setWordWrap(true);
        m_ui->fensterLayout->insertWidget(0, label);
    }
    label->setText(qs(text));
    label->setVisible(!text.empty());
}

QTabWidget* TOptionenForm::pages() const
{
    return m_ui->OptionPageControl;
}

// The temperature items write 1 to 4; the number names their index, the last one -1.
void TOptionenForm::bindOutputPage()
{
    connect(m_ui->logoButtons, &QButtonGroup::idClicked, this, [this](int position) {
        LogoPositionSchreiben(position);
        outputPageChanged();
    });
    for (int item = 0; item < m_ui->TemperaturCombo->count(); ++item)
        m_ui->TemperaturCombo->setItemData(item, item + 1);
    const auto changed = [this] { outputPageChanged(); };
    m_binder->bind(m_ui->TemperaturCombo, core::setting::Temperature, changed);
    m_binder->bind(m_ui->NummernCombo, core::setting::NumberName, changed);
    connect(m_ui->closeButtons, &QDialogButtonBox::rejected, this, [this] { closeWindow(); });
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, [this] { closeWindow(); });
    addAction(escape);
}

void TOptionenForm::bindSoftwarePage()
{
    const auto softwareChanged = [this] {
        if (OnChangeSoftware)
            OnChangeSoftware();
    };
    m_binder->bind(m_ui->SymbolleisteCheckbox, setting::Speedbar, softwareChanged);
    m_binder->bind(m_ui->GrossCheckbox, setting::OutputFullsize, [this] {
        if (OnChangeAnzeige)
            OnChangeAnzeige();
    });
    m_binder->bind(m_ui->SpeicherCheckbox, setting::LowResources, softwareChanged);
    m_binder->bind(m_ui->StartfensterCheckbox, setting::StartWindow);
    connect(m_ui->ProgrammsymboleLinkLabel, &QLabel::linkActivated, this, [] {
        if (!Script())
            return;
        auto result = Script()->BefehlAusfuehren("set:", "ProgramSymbols", "");
        if (!result && core::Logging())
            core::Logging()->ModalerDialog(result.error(), core::TMsgDlgType::mtError,
                                           core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    });
}

void TOptionenForm::connectPrinters()
{
    connect(m_ui->DruckerStandardCombo, &QComboBox::currentTextChanged, this,
            [this](const QString& name) { m_binder->write(setting::Printer, utf8(name)); });
    connect(m_ui->FaxKeinRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        const QSignalBlocker blocker(m_ui->DruckerFaxCombo);
        m_ui->DruckerFaxCombo->setCurrentIndex(-1);
        m_binder->write(setting::Fax, "");
    });
    connect(m_ui->DruckerFaxCombo, &QComboBox::currentTextChanged, this,
            [this](const QString& name) {
                if (name.isEmpty())
                    return;
                {
                    const QSignalBlocker blocker(m_ui->FaxKeinRadio);
                    m_ui->FaxDruckerRadio->setChecked(true);
                }
                m_binder->write(setting::Fax, utf8(name));
            });
}

core::IniSettings& TOptionenForm::settings() const
{
    return *m_settings;
}

QString TOptionenForm::phrase(int number)
{
    return core::LocaleRes() ? qs(core::LocaleRes()->LoadString(number)) : QString();
}

void TOptionenForm::insertDocumentPage(QWidget* page, int helpContext)
{
    page->setProperty(kHelpContextProperty, helpContext);
    pages()->insertTab(0, page, QString());
    pages()->setCurrentWidget(page);
}

void TOptionenForm::SetInstructions(layout::TOutputInstructions* instructions)
{
    m_instructions = instructions;
    InstruktionLesen();
}

void TOptionenForm::LayoutNeuBerechnen()
{
    if (m_instructions == nullptr)
        return;
    m_instructions->CalcLayout();
    if (onLayoutDue)
        onLayoutDue();
}

void TOptionenForm::outputPageChanged()
{
    if (m_instructions != nullptr)
        LayoutNeuBerechnen();
    else if (redrawAllPreviews)
        redrawAllPreviews();
}

int TOptionenForm::LogoPositionLesen()
{
    return core::readInteger(&settings(), layout::setting::LogoOnRight);
}

void TOptionenForm::LogoPositionSchreiben(int APosition)
{
    m_binder->write(layout::setting::LogoOnRight, std::to_string(APosition));
}

void TOptionenForm::FormActivate()
{
    setWindowTitle(phrase(238));
    captionsFromPhrases(*this);
    QComboBox* numberNames = m_ui->NummernCombo;
    numberNames->clear();
    for (std::size_t item = 0; item < std::size(kNumberNamePhrases); ++item)
        numberNames->addItem(phrase(kNumberNamePhrases[item]), static_cast<int>(item));
    numberNames->addItem(QStringLiteral("(") + phrase(232) + QStringLiteral(")"), kNoNumberName);
    m_binder->load();
    if (QAbstractButton* button = m_ui->logoButtons->button(LogoPositionLesen()))
        button->setChecked(true);
    fillPrinters();
}

// Both lists offer every printer; the default list shows "Printer" (by default the system's
// default printer), the fax list "Fax". A name that is not installed selects nothing, and
// nothing is written until the user chooses.
void TOptionenForm::fillPrinters()
{
    const PrinterOffer offer = m_printerSource ? m_printerSource() : PrinterOffer{};
    QComboBox* printers = m_ui->DruckerStandardCombo;
    QComboBox* fax = m_ui->DruckerFaxCombo;
    const QSignalBlocker printersBlocker(printers);
    const QSignalBlocker faxBlocker(fax);
    const QSignalBlocker radioBlocker(m_ui->FaxKeinRadio);
    QStringList names;
    for (const std::string& name : offer.names)
        names << qs(name);
    printers->clear();
    printers->addItems(names);
    const std::string chosen = settings().ReadString(setting::Printer.section, setting::Printer.key,
                                                     offer.systemDefault);
    printers->setCurrentIndex(names.indexOf(qs(chosen)));
    fax->clear();
    fax->addItems(names);
    fax->setCurrentIndex(names.indexOf(qs(core::readText(&settings(), setting::Fax))));
    (fax->currentIndex() < 0 ? m_ui->FaxKeinRadio : m_ui->FaxDruckerRadio)->setChecked(true);
}

// Leaving the window makes the written settings permanent.
void TOptionenForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        (void)settings().UpdateFile();
}

void TOptionenForm::closeEvent(QCloseEvent* event)
{
    if (redrawAllPreviews)
        redrawAllPreviews();
    (void)settings().UpdateFile();
    FormClose(*event);
}

} // namespace desktop
