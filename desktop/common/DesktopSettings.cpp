#include "desktop/common/DesktopSettings.h"

#include "core/IniSettings.h"
#include "core/TTaviroIniFile.h"

namespace desktop {

std::string saveFolder(core::IniSettings& settings)
{
    const core::TTaviroIniFile* program = core::Programmeinstellungen().get();
    return settings.ReadString(setting::BitmapDir.section, setting::BitmapDir.key,
                               program != nullptr ? program->AppDataPfad : std::string());
}

} // namespace desktop
