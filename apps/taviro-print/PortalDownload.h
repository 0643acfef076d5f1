#pragma once

#include <ostream>

namespace core {
class TTaviroIniFile;
}

namespace taviroprint {

// The environment variable that holds the portal password; never a command-line argument.
inline constexpr const char* kPortalPasswordVariable = "TAVIRO_PORTAL_PASSWORD";

// Logs in to the portal the settings name (OnlinePortalUrl, OnlineCompany, OnlineLogin) with the
// password from the environment and adds the session's download list to the dispatch log.
// Exit code 1, with the reason on log, when that fails; then the dispatch log is unchanged.
int downloadFromPortal(core::TTaviroIniFile& settings, std::ostream& out, std::ostream& log);

} // namespace taviroprint
