#pragma once

#include "core/Logging.h"
#include "core/Result.h"

#include <string>

namespace desktop {

// The one way the desktop's windows tell the user something they must read or act on, which the
// log alone would keep from them: the message dialog with an OK button, as a warning unless the
// caller says otherwise, with the help page of `helpContext` (0: none). Nothing while no logging
// is installed (before start-up has made it).
void tellUser(const std::string& text, core::TMsgDlgType type = core::TMsgDlgType::mtWarning,
              int helpContext = 0);
// The same for a failed status; a success shows nothing.
void tellUser(const core::Status& status, core::TMsgDlgType type = core::TMsgDlgType::mtWarning,
              int helpContext = 0);

} // namespace desktop
