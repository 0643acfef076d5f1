#include "desktop/options/SettingBinder.h"

#include "core/Logging.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace desktop {

namespace {

// The stored value as the item data of a list holds it.
QVariant gespeichert(core::IniSettings& settings, const core::SettingDescription& setting)
{
    if (setting.type == core::SettingType::text)
        return qs(core::readText(&settings, setting));
    return core::readInteger(&settings, setting);
}

std::string alsText(const QVariant& wert)
{
    return utf8(wert.toString());
}

} // namespace

SettingBinder::SettingBinder(core::IniSettings& settings, QWidget& form)
    : m_settings(settings),
      m_form(form)
{
}

void SettingBinder::write(const core::SettingDescription& setting, std::string_view value)
{
    if (auto status = core::writeText(m_settings, setting, value); !status && core::Logging())
        core::Logging()->ModalerDialog(status.error(), core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

void SettingBinder::caption(QWidget* control, const core::SettingDescription& setting)
{
    if (setting.captionPhrase == 0)
        return;
    auto* button = qobject_cast<QAbstractButton*>(control);
    if ((qobject_cast<QCheckBox*>(control) != nullptr ||
         qobject_cast<QRadioButton*>(control) != nullptr) &&
        button->group() == nullptr) {
        button->setText(screenPhrase(setting.captionPhrase));
        return;
    }
    labelCaption(control, setting);
}

// A label captions the control it is the buddy of; its "suffix" property follows the phrase
// (the colon of the sheet's colour labels).
void SettingBinder::labelCaption(QWidget* control, const core::SettingDescription& setting)
{
    for (QLabel* label : m_form.findChildren<QLabel*>()) {
        if (label->buddy() == control)
            label->setText(screenPhrase(setting.captionPhrase) +
                           label->property("suffix").toString());
    }
}

void SettingBinder::bind(QCheckBox* box, const core::SettingDescription& setting, After after)
{
    QObject::connect(box, &QCheckBox::clicked, box, [this, &setting, after](bool checked) {
        write(setting, checked ? "1" : "0");
        if (after)
            after();
    });
    m_loaders.push_back([this, box, &setting] {
        caption(box, setting);
        const QSignalBlocker blocker(box);
        box->setChecked(core::readBool(&m_settings, setting));
    });
}

void SettingBinder::bindWriteOnly(QAbstractButton* button, const core::SettingDescription& setting,
                                  After after)
{
    // A radio button writes when it is switched off by its neighbour as well; a check box
    // only when the user clicks it, not when the form shows the document's value.
    const auto schreiben = [this, &setting, after](bool checked) {
        write(setting, checked ? "1" : "0");
        if (after)
            after();
    };
    if (qobject_cast<QRadioButton*>(button) != nullptr)
        QObject::connect(button, &QAbstractButton::toggled, button, schreiben);
    else
        QObject::connect(button, &QAbstractButton::clicked, button, schreiben);
    m_loaders.push_back([this, button, &setting] { caption(button, setting); });
}

void SettingBinder::bind(QButtonGroup* group, const core::SettingDescription& setting, After after)
{
    QObject::connect(group, &QButtonGroup::idClicked, group, [this, &setting, after](int id) {
        write(setting, std::to_string(id));
        if (after)
            after();
    });
    m_loaders.push_back([this, group, &setting] {
        if (setting.captionPhrase != 0) {
            for (QAbstractButton* button : group->buttons())
                labelCaption(button, setting);
        }
        const int wert = core::readInteger(&m_settings, setting);
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons()) {
            const QSignalBlocker blocker(button);
            button->setChecked(group->id(button) == wert);
        }
        group->setExclusive(true);
    });
}

void SettingBinder::bind(QComboBox* box, const core::SettingDescription& setting, After after)
{
    QObject::connect(box, &QComboBox::activated, box, [this, box, &setting, after](int index) {
        write(setting, alsText(box->itemData(index)));
        if (after)
            after();
    });
    m_loaders.push_back([this, box, &setting] {
        caption(box, setting);
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(box->findData(gespeichert(m_settings, setting)));
    });
}

void SettingBinder::bind(QSlider* slider, const core::SettingDescription& setting, After after)
{
    QObject::connect(slider, &QSlider::valueChanged, slider, [this, &setting, after](int wert) {
        write(setting, std::to_string(wert));
        if (after)
            after();
    });
    m_loaders.push_back([this, slider, &setting] {
        caption(slider, setting);
        const QSignalBlocker blocker(slider);
        slider->setValue(core::readInteger(&m_settings, setting));
    });
}

void SettingBinder::load()
{
    for (const auto& loader : m_loaders)
        loader();
}

} // namespace desktop
