#pragma once

#include "core/Logging.h"
#include "core/Result.h"

#include <string>
#include <string_view>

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
// The same, once a run for each topic (the desktop's logging remembers it); later texts of the
// topic are not shown.
void tellUserOnce(std::string_view topic, const std::string& text);

// A setting the desktop keeps on its own (the screen language, a window's size or place, the
// search's last entries) that could not be saved, on a full disk or a file made read-only: told
// once a run, saying what is lost and what to do, with the reason; each failure is logged.
void tellSettingNotSaved(const core::Status& status);

} // namespace desktop
