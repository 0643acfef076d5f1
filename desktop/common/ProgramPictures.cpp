#include "desktop/common/ProgramPictures.h"

#include "core/Logging.h"
#include "platform/picture/PictureLibrary.h"

namespace desktop {

std::unique_ptr<platform::PictureLibrary> openProgramPictures()
{
    auto pictures = platform::PictureLibrary::open(TAVIRO_RESOURCE_DIR "/pictures");
    if (pictures)
        return std::move(*pictures);
    core::logEntry(core::TMessageId::msgError,
                   "the program's pictures cannot be read: documents that draw pictograms or "
                   "signs are refused: " + pictures.error());
    return nullptr;
}

} // namespace desktop
