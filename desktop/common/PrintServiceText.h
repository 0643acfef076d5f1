#pragma once

#include <string>

namespace batch {
struct OutputUnavailable;
}

namespace desktop {

// Why nothing can be printed at all, worded for the desktop's user in the screen language: the
// print service cannot be reached (start it), or it offers no printer of the choice (choose
// one), with the print service's own account in brackets. The preview's Print and the batch
// window say it alike.
std::string outputUnavailableText(const batch::OutputUnavailable& why);

} // namespace desktop
