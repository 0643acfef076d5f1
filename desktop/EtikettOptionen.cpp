#include "desktop/EtikettOptionen.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "desktop/QtText.h"
#include "layout/TOutputInstructions.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace desktop {

EtikettOptionen::EtikettOptionen(core::IniSettings* settings, QWidget* parent)
    : TBasisDialogForm(parent),
      m_settings(settings)
{
    for (QPushButton* button : {PositivButton(), NegativButton(), AbbruchButton()})
        button->hide();
    m_seiten = new QTabWidget(this);
    m_seiten->setObjectName(QStringLiteral("OptionPageControl"));
    inhalt()->addWidget(m_seiten);
}

core::IniSettings* EtikettOptionen::settings() const
{
    return m_settings != nullptr ? m_settings : core::Programmeinstellungen().get();
}

QString EtikettOptionen::phrase(int number)
{
    return core::LocaleRes() ? qs(core::LocaleRes()->LoadString(number)) : QString();
}

void EtikettOptionen::SetInstructions(layout::TOutputInstructions* instructions)
{
    m_instructions = instructions;
    InstruktionLesen();
}

void EtikettOptionen::LayoutNeuBerechnen()
{
    if (m_instructions == nullptr)
        return;
    m_instructions->CalcLayout();
    if (OnLayoutNeu)
        OnLayoutNeu();
}

void EtikettOptionen::schreiben(std::string_view key, std::string_view value)
{
    core::IniSettings* ini = settings();
    if (ini == nullptr)
        return;
    if (auto status = ini->WriteString(core::kTaviroOptions, key, value);
        !status && core::Logging())
        core::Logging()->ModalerDialog(status.error(), core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

} // namespace desktop
