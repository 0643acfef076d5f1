/*
 * Builds the print conventions of a locale object and hands them to the converter. The locale
 * supplies the separators, grouping, temperature unit, date pattern and month names; the program
 * settings, when present, then override the decimal sign, temperature display, date pattern and
 * use of month names.
 */
#include "core/TDatenKonverter.h"

#include "core/ILocaleRes.h"
#include "core/MonthNames.h"
#include "core/NumberStyle.h"
#include "core/ProgramSettings.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"

namespace core {

DruckKonventionen druckKonventionen(const ILocaleRes& locale)
{
    const std::string code = locale.GetLocale();
    DruckKonventionen k;
    const std::string_view dezimal = locale.GetDecimalSeparator(code);
    // An empty locale separator falls back to ','. Otherwise only its first character counts.
    NumberStyle numbers = numberStyle(code, dezimal.empty() ? ',' : dezimal.front());
    k.dezimaltrenner = numbers.dezimaltrenner;
    k.tausendertrenner = std::move(numbers.tausendertrenner);
    k.groupFromDigits = numbers.groupFromDigits;
    // Only 'F' selects 4 (°F alone); any other unit selects 1 (°C alone).
    k.temperaturart = locale.GetTemperatureUnit(code) == 'F' ? 4 : 1;
    k.dateFormat = std::string(locale.GetDateFormat(code));
    // With no names for this LCID the month names stay empty, and dates keep numeric months.
    if (auto namen = abbreviatedMonthNames(locale.GetLCID(code)))
        k.monatsnamen = std::move(*namen);

    // The user's options override the locale's conventions; they are read each
    // time a print locale is taken, so a changed option counts from the next layout.
    TTaviroIniFile* settings = Programmeinstellungen().get();
    // Without a settings object the locale's values stand unchanged.
    if (settings == nullptr)
        return k;
    const std::string trenner = settings->ReadString(kTaviroOptions, "DecimalSeparator", "");
    if (!trenner.empty())
        k.dezimaltrenner = trenner.front();
    // The ValueExists checks keep the locale's value when an option is absent. A DateFormat that
    // is present but empty yields an empty pattern, so dates print as empty text.
    if (settings->ValueExists(setting::Temperature.section, setting::Temperature.key))
        k.temperaturart = settings->ReadInteger(setting::Temperature.section,
                                                setting::Temperature.key, k.temperaturart);
    if (settings->ValueExists(kTaviroOptions, "DateFormat"))
        k.dateFormat = settings->ReadString(kTaviroOptions, "DateFormat", "");
    k.showMonthNames = settings->ReadBool(kTaviroOptions, "MonthNames", false);
    return k;
}

void TDatenKonverter::TrennerSetzen(const ILocaleRes* ALocale)
{
    if (ALocale != nullptr)
        TrennerSetzen(druckKonventionen(*ALocale));
}

} // namespace core
