#pragma once

#include "core/Result.h"

#include <filesystem>
#include <memory>

namespace platform {
class PictureLibrary;
}

namespace desktop {

// The folder of the program's own pictures (pictograms, transport labels, stamps) as installed
// (platform::programResources).
std::filesystem::path programPicturesFolder();

// The program's own pictures in `folder`, or why they cannot be read. The main window reads them
// once at start, tells the user when it cannot, and lends them to the windows that write
// documents.
core::Result<std::unique_ptr<platform::PictureLibrary>>
readProgramPictures(const std::filesystem::path& folder = programPicturesFolder());

// The installed pictures for a window given none; null, with the reason logged as an error,
// when the folder cannot be read. A window without them has every document that draws a
// pictogram or sign refused, naming it.
std::unique_ptr<platform::PictureLibrary> openProgramPictures();

} // namespace desktop
