#include "desktop/options/TOptionenForm.h"

#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "desktop/actions/IScript.h"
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

constexpr int kHilfeOptionen = 214;

// The names of product numbers; the last item, phrase 232 in parentheses, writes -1.
constexpr int kNummernPhrasen[] = {774, 397, 840};

// The switches of the software page, which the desktop itself reads: object name, key,
// default.
struct Schalter {
    const char* name;
    const char* key;
    bool standard;
};
constexpr Schalter kSchalter[] = {
    {"SymbolleisteCheckbox", "Speedbar", true},
    {"GrossCheckbox", "OutputFullsize", false},
    {"SpeicherCheckbox", "LowResources", false},
    {"StartfensterCheckbox", "StartWindow", true},
};

DruckerAngebot druckerDesDienstes()
{
    DruckerAngebot angebot;
    auto liste = platform::PrinterList::read();
    if (!liste)
        return angebot;
    for (const platform::Printer& drucker : liste->printers()) {
        angebot.namen.push_back(drucker.displayName());
        if (drucker.isDefault)
            angebot.standard = drucker.displayName();
    }
    return angebot;
}

} // namespace

TOptionenForm::TOptionenForm(core::IniSettings* settings, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_ui(std::make_unique<Ui::TOptionenForm>()),
      m_settings(settings != nullptr ? settings : core::Programmeinstellungen().get()),
      m_druckerQuelle(&druckerDesDienstes)
{
    assert(m_settings != nullptr && "an options window needs settings");
    m_ui->setupUi(this);
    m_binder = std::make_unique<SettingBinder>(*m_settings, *this);
    setHelpContext(kHilfeOptionen);
    idsFromTags(*m_ui->logoButtons);
    verbinden();
    druckerVerbinden();
    FormCreate();
    // Opens as large as its pages want (the whole tab bar), or as the user left it; `settings`
    // null: the program's settings object at each use, which may go before this window.
    RememberedSize::apply(*this, settings);
}

TOptionenForm::~TOptionenForm() = default;

QTabWidget* TOptionenForm::seiten() const
{
    return m_ui->OptionPageControl;
}

void TOptionenForm::verbinden()
{
    connect(m_ui->logoButtons, &QButtonGroup::idClicked, this, [this](int position) {
        LogoPositionSchreiben(position);
        outputPageChanged();
    });
    connect(m_ui->TemperaturCombo, &QComboBox::activated, this, [this](int index) {
        schreiben("Temperature", std::to_string(index + 1));
        outputPageChanged();
    });
    connect(m_ui->NummernCombo, &QComboBox::activated, this, [this](int index) {
        const bool keiner = index == m_ui->NummernCombo->count() - 1;
        schreiben("NumberName", keiner ? "-1" : std::to_string(index));
        outputPageChanged();
    });
    connect(m_ui->closeButtons, &QDialogButtonBox::rejected, this, [this] { closeWindow(); });
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, [this] { closeWindow(); });
    addAction(escape);
    const std::function<void()>* const danach[] = {&OnChangeSoftware, &OnChangeAnzeige,
                                                   &OnChangeSoftware, nullptr};
    for (std::size_t i = 0; i < std::size(kSchalter); ++i) {
        auto* box = findChild<QCheckBox*>(QLatin1String(kSchalter[i].name));
        connect(box, &QCheckBox::clicked, this,
                [this, box, key = kSchalter[i].key, folge = danach[i]] {
                    schalterGeklickt(box, key, folge);
                });
    }
    connect(m_ui->ProgrammsymboleLinkLabel, &QLabel::linkActivated, this, [] {
        if (!Script())
            return;
        auto result = Script()->BefehlAusfuehren("set:", "ProgramSymbols", "");
        if (!result && core::Logging())
            core::Logging()->ModalerDialog(result.error(), core::TMsgDlgType::mtError,
                                           core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    });
}

void TOptionenForm::druckerVerbinden()
{
    connect(m_ui->DruckerStandardCombo, &QComboBox::currentTextChanged, this,
            [this](const QString& name) { schreiben("Printer", utf8(name)); });
    connect(m_ui->FaxKeinRadio, &QRadioButton::toggled, this, [this](bool an) {
        if (!an)
            return;
        const QSignalBlocker blocker(m_ui->DruckerFaxCombo);
        m_ui->DruckerFaxCombo->setCurrentIndex(-1);
        schreiben("Fax", "");
    });
    connect(m_ui->DruckerFaxCombo, &QComboBox::currentTextChanged, this,
            [this](const QString& name) {
                if (name.isEmpty())
                    return;
                {
                    const QSignalBlocker blocker(m_ui->FaxKeinRadio);
                    m_ui->FaxDruckerRadio->setChecked(true);
                }
                schreiben("Fax", utf8(name));
            });
}

void TOptionenForm::schalterGeklickt(QCheckBox* box, const char* key,
                                     const std::function<void()>* danach)
{
    schreiben(key, box->isChecked() ? "1" : "0");
    if (danach != nullptr && *danach)
        (*danach)();
}

core::IniSettings& TOptionenForm::settings() const
{
    return *m_settings;
}

QString TOptionenForm::phrase(int number)
{
    return core::LocaleRes() ? qs(core::LocaleRes()->LoadString(number)) : QString();
}

void TOptionenForm::schreiben(std::string_view key, std::string_view value)
{
    if (auto status = m_settings->WriteString(core::kTaviroOptions, key, value);
        !status && core::Logging())
        core::Logging()->ModalerDialog(status.error(), core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

void TOptionenForm::dokumentSeiteEinfuegen(QWidget* seite, int helpContext)
{
    seite->setProperty(kHelpContextProperty, helpContext);
    seiten()->insertTab(0, seite, QString());
    seiten()->setCurrentWidget(seite);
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
    if (OnLayoutFaellig)
        OnLayoutFaellig();
}

void TOptionenForm::outputPageChanged()
{
    if (m_instructions != nullptr)
        LayoutNeuBerechnen();
    else if (AlleVorschauenZeichnen)
        AlleVorschauenZeichnen();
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
    m_binder->load();
    if (QAbstractButton* button = m_ui->logoButtons->button(LogoPositionLesen()))
        button->setChecked(true);

    m_ui->TemperaturCombo->setCurrentIndex(
        settings().ReadInteger(core::kTaviroOptions, "Temperature", 1) - 1);
    QComboBox* nummern = m_ui->NummernCombo;
    nummern->clear();
    for (const int nummer : kNummernPhrasen)
        nummern->addItem(phrase(nummer));
    nummern->addItem(QStringLiteral("(") + phrase(232) + QStringLiteral(")"));
    const int nummernName = settings().ReadInteger(core::kTaviroOptions, "NumberName", 0);
    nummern->setCurrentIndex(nummernName == -1 ? nummern->count() - 1 : nummernName);

    for (const Schalter& schalter : kSchalter) {
        findChild<QCheckBox*>(QLatin1String(schalter.name))
            ->setChecked(
                settings().ReadBool(core::kTaviroOptions, schalter.key, schalter.standard));
    }
    druckerFuellen();
}

// Both lists offer every printer; the default list shows "Printer" (by default the system's
// default printer), the fax list "Fax". A name that is not installed selects nothing, and
// nothing is written until the user chooses.
void TOptionenForm::druckerFuellen()
{
    const DruckerAngebot angebot = m_druckerQuelle ? m_druckerQuelle() : DruckerAngebot{};
    QComboBox* standard = m_ui->DruckerStandardCombo;
    QComboBox* fax = m_ui->DruckerFaxCombo;
    const QSignalBlocker standardBlocker(standard);
    const QSignalBlocker faxBlocker(fax);
    const QSignalBlocker radioBlocker(m_ui->FaxKeinRadio);
    QStringList namen;
    for (const std::string& name : angebot.namen)
        namen << qs(name);
    standard->clear();
    standard->addItems(namen);
    standard->setCurrentIndex(namen.indexOf(
        qs(settings().ReadString(core::kTaviroOptions, "Printer", angebot.standard))));
    fax->clear();
    fax->addItems(namen);
    fax->setCurrentIndex(namen.indexOf(qs(settings().ReadString(core::kTaviroOptions, "Fax", ""))));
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
    if (AlleVorschauenZeichnen)
        AlleVorschauenZeichnen();
    (void)settings().UpdateFile();
    FormClose(*event);
}

} // namespace desktop
