#pragma once

#include "core/SettingDescription.h"

#include <string>

namespace core {
class IniSettings;
}

namespace online {

// The settings of section "Taviro Options" that the portal login reads, in the desktop and in
// taviro-print: key, type, default, caption phrase of the options form.
namespace setting {

// The portal's base address; empty: the standard portal (kDefaultPortalUrl).
inline constexpr core::SettingDescription OnlinePortalUrl{"OnlinePortalUrl",
                                                          core::SettingType::text, "", 0};
// The company and the login name the portal knows the user by.
inline constexpr core::SettingDescription OnlineCompany{"OnlineCompany", core::SettingType::text,
                                                        "", 0};
inline constexpr core::SettingDescription OnlineLogin{"OnlineLogin", core::SettingType::text, "",
                                                      0};

} // namespace setting

inline constexpr const core::SettingDescription* kOnlineSettings[] = {
    &setting::OnlinePortalUrl, &setting::OnlineCompany, &setting::OnlineLogin};

// The portal's base address as the settings name it, read as an address (a user name or
// password in it removed, core::IniSettings::ReadAddress); the standard portal without one.
std::string portalUrl(core::IniSettings& settings);

} // namespace online
