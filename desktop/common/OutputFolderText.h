#pragma once

#include <string>

namespace batch {
struct OutputFolderRefusal;
}

namespace desktop {

// Why no documents are written into a folder, worded for the desktop's user in the screen
// language (another user's link on the way, a folder that cannot be made), with the details in
// brackets, and what to do: choose another folder.
std::string outputFolderRefusalText(const batch::OutputFolderRefusal& why);

} // namespace desktop
