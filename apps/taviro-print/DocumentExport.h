#pragma once

#include "batch/OutputKind.h"
#include "core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace core {
class IniSettings;
}
namespace layout {
class TOutputInstructions;
}

namespace platform {
class PictureLibrary;
}

namespace taviroprint {

// Writes the document into `outDir` as `stem`.pdf, `stem`-N.png (one per page at
// 150 dpi), `stem`_<locale>.txt or the tab-separated `stem`.csv, and gives the files written.
// A list export needs a list document; a cancelled or failed write leaves no partial file.
// Pictograms and other pictures come from `pictures` (borrowed; null draws none).
core::Result<std::vector<std::filesystem::path>>
exportDocument(layout::TOutputInstructions& document, batch::OutputKind format,
               const std::filesystem::path& outDir, std::string_view stem,
               core::IniSettings* settings, platform::PictureLibrary* pictures);

} // namespace taviroprint
