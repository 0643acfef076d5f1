#include "desktop/common/ProgramPictures.h"

#include "core/Logging.h"
#include "platform/file/ProgramLayout.h"
#include "platform/picture/PictureLibrary.h"

namespace desktop {

std::filesystem::path programPicturesFolder()
{
    return platform::programResources() / "pictures";
}

core::Result<std::unique_ptr<platform::PictureLibrary>>
readProgramPictures(const std::filesystem::path& folder)
{
    return platform::PictureLibrary::open(folder);
}

std::unique_ptr<platform::PictureLibrary> openProgramPictures()
{
    auto pictures = readProgramPictures();
    if (pictures)
        return std::move(*pictures);
    core::logEntry(core::TMessageId::msgError,
                   "the program's pictures cannot be read: documents that draw pictograms or "
                   "signs are refused: " + pictures.error());
    return nullptr;
}

} // namespace desktop
