#include "online/OnlineSettings.h"

#include "core/IniSettings.h"
#include "online/PortalLogin.h"

namespace online {

std::string portalUrl(core::IniSettings& settings)
{
    const core::SettingDescription& address = setting::OnlinePortalUrl;
    std::string url = settings.ReadAddress(address.section, address.key, address.standard).address;
    return url.empty() ? std::string(kDefaultPortalUrl) : url;
}

} // namespace online
