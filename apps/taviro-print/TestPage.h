#pragma once

#include "core/Result.h"

#include <filesystem>

namespace taviroprint {

// Lays out the layout test page on an A4 image at 150 dpi and writes it as PNG.
core::Status writeTestPage(const std::filesystem::path& target);

} // namespace taviroprint
