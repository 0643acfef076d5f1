#pragma once

#include "desktop/IShellOpener.h"

namespace desktop {

// Opens addresses and files with the desktop environment's default programs
// (QDesktopServices); no shell sees the text.
class QtShellOpener : public IShellOpener {
public:
    core::Status openUrl(const std::string& url) override;
    core::Status openFile(const std::filesystem::path& file) override;
};

} // namespace desktop
