#include "desktop/TOptionenForm.h"

#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "desktop/QtText.h"
#include "layout/TOutputInstructions.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cassert>

namespace desktop {

namespace {

// The logo buttons: object name, position written, caption phrase.
struct LogoKnopf {
    const char* name;
    int position;
    int phrase;
};
constexpr LogoKnopf kLogoKnoepfe[] = {
    {"LogoLinksButton", 0, 147},
    {"LogoMitteButton", 3, 148},
    {"LogoRechtsButton", 1, 149},
    {"LogoKeinButton", 2, 146},
};

QString bildschirmPhrase(int nummer)
{
    return core::LocaleRes() ? qs(core::LocaleRes()->LoadString(nummer)) : QString();
}

} // namespace

TOptionenForm::TOptionenForm(core::IniSettings* settings, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_settings(settings != nullptr ? settings : core::Programmeinstellungen().get())
{
    assert(m_settings != nullptr && "an options window needs settings");
    setObjectName(QStringLiteral("OptionenForm"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("OptionPageControl"));
    layout->addWidget(m_pages);

    auto* anzeige = new QWidget(m_pages);
    anzeige->setObjectName(QStringLiteral("AnzeigeSheet"));
    auto* logos = new QHBoxLayout(anzeige);
    m_logoButtons = new QButtonGroup(this);
    m_logoButtons->setExclusive(true);
    for (const LogoKnopf& knopf : kLogoKnoepfe) {
        auto* button = new QToolButton(anzeige);
        button->setObjectName(QString::fromLatin1(knopf.name));
        button->setCheckable(true);
        button->setAutoRaise(true);
        m_logoButtons->addButton(button, knopf.position);
        logos->addWidget(button);
    }
    logos->addStretch();
    m_pages->addTab(anzeige, QString());
    connect(m_logoButtons, &QButtonGroup::idClicked, this,
            [this](int position) { LogoPositionSchreiben(position); });
    FormCreate();
}

TOptionenForm::~TOptionenForm() = default;

core::IniSettings& TOptionenForm::settings() const
{
    return *m_settings;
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

int TOptionenForm::LogoPositionLesen()
{
    return settings().ReadInteger(core::kTaviroOptions, "LogoOnRight", 0);
}

void TOptionenForm::LogoPositionSchreiben(int APosition)
{
    (void)settings().WriteInteger(core::kTaviroOptions, "LogoOnRight", APosition);
}

void TOptionenForm::FormActivate()
{
    setWindowTitle(bildschirmPhrase(238));
    m_pages->setTabText(0, bildschirmPhrase(20));
    for (const LogoKnopf& knopf : kLogoKnoepfe)
        m_logoButtons->button(knopf.position)->setText(bildschirmPhrase(knopf.phrase));
    if (QAbstractButton* button = m_logoButtons->button(LogoPositionLesen()))
        button->setChecked(true);
}

// Leaving the window makes the written settings permanent.
void TOptionenForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        (void)settings().UpdateFile();
}

} // namespace desktop
