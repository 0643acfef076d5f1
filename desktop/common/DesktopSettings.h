#pragma once

#include "core/SettingDescription.h"
#include "core/SettingsSections.h"

#include <string>

namespace core {
class IniSettings;
}

namespace desktop {

// The settings the desktop's own windows read: key, type, default, caption phrase of the
// options form, section. The documents' settings stand in the tables of the libraries that
// read them (layout/DocumentSettings.h, sds/SdbSettings.h, ...).
namespace setting {

// The printer the preview and batch printing offer first, and the fax printer; empty: none
// chosen (the options window then shows the system's default printer).
inline constexpr core::SettingDescription Printer{"Printer", core::SettingType::text, "", 0};
inline constexpr core::SettingDescription Fax{"Fax", core::SettingType::text, "", 0};
// The software page of the options window: the main window's tool bars, previews opened
// full-size, the memory-saving preview that draws each sheet again, the start page at start.
inline constexpr core::SettingDescription Speedbar{"Speedbar", core::SettingType::boolean, "1",
                                                   215};
inline constexpr core::SettingDescription OutputFullsize{"OutputFullsize",
                                                         core::SettingType::boolean, "0", 23};
inline constexpr core::SettingDescription LowResources{"LowResources", core::SettingType::boolean,
                                                       "0", 226};
inline constexpr core::SettingDescription StartWindow{"StartWindow", core::SettingType::boolean,
                                                      "1", 290};
// The document the preview's links lead to, by its code (HyperlinkMode.h).
inline constexpr core::SettingDescription HyperlinkMode{"HyperlinkMode", core::SettingType::text,
                                                        "SD", 0};
// The portal login's choice: 0 the portal's start page, 1 its login page, 2 the direct login.
inline constexpr core::SettingDescription OnlineMode{"OnlineMode", core::SettingType::integer, "1",
                                                     0};
// The folder a document was saved to last and the file type chosen (its filter's index).
inline constexpr core::SettingDescription BitmapDir{"BitmapDir", core::SettingType::text, "", 0,
                                                    core::kTaviroSystem};
inline constexpr core::SettingDescription BitmapType{"BitmapType", core::SettingType::integer, "0",
                                                     0, core::kTaviroSystem};

} // namespace setting

inline constexpr const core::SettingDescription* kDesktopSettings[] = {
    &setting::Printer,        &setting::Fax,          &setting::Speedbar,
    &setting::OutputFullsize, &setting::LowResources, &setting::StartWindow,
    &setting::HyperlinkMode,  &setting::OnlineMode,   &setting::BitmapDir,
    &setting::BitmapType};

// The folder the save and batch dialogs open in: the one saved to last (BitmapDir), the
// program's data folder before the first save.
std::string saveFolder(core::IniSettings& settings);

} // namespace desktop
