#pragma once

#include <memory>

namespace platform {
class PictureLibrary;
}

namespace desktop {

// The program's own pictures (pictograms, transport labels, stamps) for a window that writes
// documents; null, with the reason logged as an error, when the folder cannot be read. A window
// without them has every document that draws a pictogram or sign refused, naming it.
std::unique_ptr<platform::PictureLibrary> openProgramPictures();

} // namespace desktop
