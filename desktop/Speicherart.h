#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace desktop {

// The file types the preview saves a document as.
enum class Speicherart { Bitmap, Pdf, Png, Csv };

struct SpeicherartInfo {
    Speicherart art;
    std::string_view endung; // lower case, with the dot
    std::string_view filter; // the save dialog's filter text
};

// Bitmap (BMP), PDF and PNG, then the tab-separated list, in the order the save dialog offers
// them.
std::span<const SpeicherartInfo> speicherarten();
// The type by the file name's extension, ignoring case; none for any other extension.
std::optional<Speicherart> speicherartFuer(const std::filesystem::path& datei);
const SpeicherartInfo& speicherartInfo(Speicherart art);

} // namespace desktop
