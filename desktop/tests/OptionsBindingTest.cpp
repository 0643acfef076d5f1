#include "desktop/options/TOptionenBaForm.h"
#include "desktop/options/TOptionenEtikettForm.h"
#include "desktop/options/TOptionenListeForm.h"
#include "desktop/options/TOptionenSdbForm.h"
#include "desktop/options/TOptionenSubstanzlisteForm.h"

#include "core/IniSettings.h"
#include "core/ProgramSettings.h"
#include "core/SettingDescription.h"
#include "desktop/common/DesktopSettings.h"
#include "documents/instructions/InstructionSettings.h"
#include "documents/labels/LabelSettings.h"
#include "documents/lists/ListSettings.h"
#include "layout/DocumentSettings.h"
#include "layout/tests/LayoutTestSupport.h"
#include "online/OnlineSettings.h"
#include "sds/SdbSettings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <map>
#include <memory>

namespace desktop {
namespace {

using Settings = layout::test::MapSettings;
using FormMaker = std::function<std::unique_ptr<TOptionenForm>(Settings&)>;

template <class Form> FormMaker formOf()
{
    return [](Settings& settings) -> std::unique_ptr<TOptionenForm> {
        auto form = std::make_unique<Form>(&settings);
        form->FormActivate();
        return form;
    };
}

std::string stored(Settings& settings, const core::SettingDescription& setting)
{
    return settings.ReadString(setting.section, setting.key, "<absent>");
}

// What the control shows, as the settings file would hold it; empty when it shows nothing.
std::string shown(QObject* control)
{
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() ? "1" : "0";
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentIndex() < 0 ? "" : combo->currentData().toString().toStdString();
    if (auto* slider = qobject_cast<QSlider*>(control))
        return std::to_string(slider->value());
    if (auto* group = qobject_cast<QButtonGroup*>(control))
        return group->checkedId() == -1 ? "" : std::to_string(group->checkedId());
    ADD_FAILURE() << "no way to read " << control->objectName().toStdString();
    return {};
}

// Changes the control as the user would, to a value other than the one it shows.
void change(QObject* control)
{
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->click();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        emit combo->activated(combo->currentIndex() == 0 ? 1 : 0);
        combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        slider->setValue(slider->value() == slider->minimum() ? slider->maximum()
                                                              : slider->minimum());
    } else if (auto* group = qobject_cast<QButtonGroup*>(control)) {
        for (QAbstractButton* button : group->buttons()) {
            if (!button->isChecked()) {
                button->click();
                break;
            }
        }
    }
}

// The value a document reads for the setting, in the form the settings file holds it.
std::string read(Settings& settings, const core::SettingDescription& setting)
{
    switch (setting.type) {
    case core::SettingType::boolean:
        return core::readBool(&settings, setting) ? "1" : "0";
    case core::SettingType::integer:
        return std::to_string(core::readInteger(&settings, setting));
    case core::SettingType::number:
        return std::to_string(core::readNumber(&settings, setting));
    case core::SettingType::text:
        return core::readText(&settings, setting);
    }
    return {};
}

// Every setting an options form binds to a control of its own: the control shows the
// document's default while the key is absent, and the user's change is written under the key
// the document reads, as the value the control then shows.
TEST(OptionenBindung, EveryBoundControlShowsTheDefaultAndWritesTheKeyTheDocumentReads)
{
    struct Case {
        const char* control;
        const core::SettingDescription& setting;
        FormMaker form;
    };
    const Case kCases[] = {
        {"TemperaturCombo", core::setting::Temperature, formOf<TOptionenForm>()},
        {"NummernCombo", core::setting::NumberName, formOf<TOptionenForm>()},
        {"SymbolleisteCheckbox", setting::Speedbar, formOf<TOptionenForm>()},
        {"GrossCheckbox", setting::OutputFullsize, formOf<TOptionenForm>()},
        {"SpeicherCheckbox", setting::LowResources, formOf<TOptionenForm>()},
        {"StartfensterCheckbox", setting::StartWindow, formOf<TOptionenForm>()},
        {"TitelColor", sds::setting::TitelColor, formOf<TOptionenSdbForm>()},
        {"SectionColor", sds::setting::SectionColor, formOf<TOptionenSdbForm>()},
        {"SubsectionColor", sds::setting::SubsectionColor, formOf<TOptionenSdbForm>()},
        {"SDBTransportLangCheckbox", sds::setting::TransportLong, formOf<TOptionenSdbForm>()},
        {"SDBTransportAdnCheckbox", sds::setting::TransportAdn, formOf<TOptionenSdbForm>()},
        {"transportSymbole", sds::setting::TransportSymbolsSDS, formOf<TOptionenSdbForm>()},
        {"SDBKleinmengenCheckbox", sds::setting::LabelSmallPack, formOf<TOptionenSdbForm>()},
        {"GeprueftZeigenCheckbox", layout::setting::ShowApproved, formOf<TOptionenSdbForm>()},
        {"orientierung", documents::setting::LabelPortrait, formOf<TOptionenEtikettForm>()},
        {"SchriftgroesseTrackbar", documents::setting::FontSizeLabels,
         formOf<TOptionenEtikettForm>()},
        {"EtikettTransportCheckbox", documents::setting::PrintTransportLabel,
         formOf<TOptionenEtikettForm>()},
        {"EtikettVerwendungCheckbox", documents::setting::PrintUseLabel,
         formOf<TOptionenEtikettForm>()},
        {"EtikettSdbHinweisCheckbox", documents::setting::LabelMsdsHint,
         formOf<TOptionenEtikettForm>()},
        {"EtikettSatznummernCombo", layout::setting::LabelNumbers, formOf<TOptionenEtikettForm>()},
        {"EigenschaftenCheckbox", documents::setting::PropertiesOD, formOf<TOptionenBaForm>()},
        {"ProduktlisteCheckbox", documents::setting::ProductListOD, formOf<TOptionenBaForm>()},
        {"AsnCheckbox", documents::setting::WasteKeyNumOD, formOf<TOptionenBaForm>()},
        {"UnterschriftCheckbox", documents::setting::Signature, formOf<TOptionenBaForm>()},
        {"SchriftgroesseTrackbar", layout::setting::FontSizeLists, formOf<TOptionenListeForm>()},
        {"ListeDatenbereicheCheckbox", documents::setting::AllDataAreas,
         formOf<TOptionenSubstanzlisteForm>()},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.setting.key);
        Settings settings;
        const std::unique_ptr<TOptionenForm> form = c.form(settings);
        // Activating a form with a track bar writes its position back, as the window does.
        settings.values.erase(std::string(c.setting.section) + "|" + std::string(c.setting.key));
        auto* control = form->findChild<QObject*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(shown(control), read(settings, c.setting)) << "shown while the key is absent";

        change(control);
        EXPECT_NE(stored(settings, c.setting), "<absent>") << "the key is written";
        EXPECT_EQ(read(settings, c.setting), shown(control)) << "the document reads the change";
    }
}

// The settings stored before the window opens are what it shows.
TEST(OptionenBindung, StoredValuesAreShown)
{
    Settings settings;
    settings.set(core::kTaviroOptions, sds::setting::SubsectionColor.key, "32768");
    settings.set(core::kTaviroOptions, sds::setting::LabelSmallPack.key, "0");
    settings.set(core::kTaviroOptions, sds::setting::TransportSymbolsSDS.key, "2");
    TOptionenSdbForm form(&settings);
    EXPECT_EQ(shown(form.findChild<QComboBox*>(QStringLiteral("SubsectionColor"))), "32768");
    EXPECT_EQ(shown(form.findChild<QCheckBox*>(QStringLiteral("SDBKleinmengenCheckbox"))), "0");
    EXPECT_EQ(shown(form.findChild<QButtonGroup*>(QStringLiteral("transportSymbole"))), "2");
}

// The settings tables of the program, its documents and its windows: each key is described
// once, with a default its type can read (an unreadable default would silently become 0 or
// empty).
TEST(OptionenBindung, EachKeyIsDescribedOnceWithAReadableDefault)
{
    std::map<std::string_view, int> counted;
    const auto check = [&](const auto& table) {
        for (const core::SettingDescription* setting : table) {
            SCOPED_TRACE(setting->key);
            ++counted[setting->key];
            const std::string_view standard = setting->standard;
            switch (setting->type) {
            case core::SettingType::boolean:
                EXPECT_TRUE(standard == "0" || standard == "1");
                break;
            case core::SettingType::integer:
                EXPECT_TRUE(core::parseIniInteger(standard).has_value());
                break;
            case core::SettingType::number: {
                double number = 0;
                const auto [end, error] =
                    std::from_chars(standard.data(), standard.data() + standard.size(), number);
                EXPECT_TRUE(error == std::errc{} && end == standard.data() + standard.size());
                break;
            }
            case core::SettingType::text:
                break;
            }
        }
    };
    check(core::kProgramSettings);
    check(layout::kDocumentSettings);
    check(sds::kSdbSettings);
    check(documents::kLabelSettings);
    check(documents::kInstructionSettings);
    check(documents::kListSettings);
    check(online::kOnlineSettings);
    check(kDesktopSettings);
    for (const auto& [key, count] : counted)
        EXPECT_EQ(count, 1) << key;
}

} // namespace
} // namespace desktop
