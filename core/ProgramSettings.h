#pragma once

#include "core/SettingDescription.h"
#include "core/SettingsSections.h"

namespace core {

// The settings that the program's own services read and more than one layer above them: the
// phrase catalogue's product-number labels, the converter's temperatures, the screen language
// and the current area. Key, type, default, caption phrase of the options form, section.
namespace setting {

// The label of the product number: -1 none (documents leave the number line out), 0 "Material
// number", 1 "Article number", 2 "Product number", other values an empty label.
inline constexpr SettingDescription NumberName{"NumberName", SettingType::integer, "0", 234};
// A label of the product number of the user's own; when not empty it stands for NumberName's.
inline constexpr SettingDescription NumberNameString{"NumberNameString", SettingType::text, "", 0};
// How temperatures are printed: 1 "10°C", 2 "10°C (50°F)", 3 "50°F (10°C)", 4 "50°F"; the
// locale's own choice while the key is absent.
inline constexpr SettingDescription Temperature{"Temperature", SettingType::integer, "1", 218};
// The locale of the screen texts.
inline constexpr SettingDescription ScreenLanguage{"ScreenLanguage", SettingType::text, "de-DE", 0,
                                                   kTaviroLogin};
// The name of the delivery chosen last, opened again at the next start.
inline constexpr SettingDescription AreaName{"AreaName", SettingType::text, "", 0, kTaviroLogin};

} // namespace setting

inline constexpr const SettingDescription* kProgramSettings[] = {
    &setting::NumberName, &setting::NumberNameString, &setting::Temperature,
    &setting::ScreenLanguage, &setting::AreaName};

} // namespace core
