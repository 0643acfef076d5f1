#pragma once

#include "core/Logging.h"
#include "core/TTaviroIniFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

class IShellOpener;

// What the desktop is started with; every member has a default.
struct DesktopOptions {
    core::TaviroIniFileOptions settings;       // where the settings files are
    std::shared_ptr<IShellOpener> shell;       // empty: the desktop environment's
    std::shared_ptr<core::IDialogForm> dialog; // empty: a TMitteilungsdialog
    std::filesystem::path helpRoot;            // empty: the installed help pages
    std::filesystem::path picturesFolder;      // empty: the installed pictures
    std::vector<std::string> parameter;        // the command line, program first
};

} // namespace desktop
