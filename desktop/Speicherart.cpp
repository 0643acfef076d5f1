#include "desktop/Speicherart.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <string>

namespace desktop {

namespace {

constexpr SpeicherartInfo kArten[] = {
    {Speicherart::Bitmap, ".bmp", "Bitmap (*.bmp)"},
    {Speicherart::Pdf, ".pdf", "Portable Document Format (*.pdf)"},
    {Speicherart::Png, ".png", "Portable Network Graphics (*.png)"},
    {Speicherart::Csv, ".csv", "UTF-8 Tab-separated Sheet (*.csv)"},
};

} // namespace

std::span<const SpeicherartInfo> speicherarten()
{
    return kArten;
}

std::optional<Speicherart> speicherartFuer(const std::filesystem::path& datei)
{
    std::string endung = datei.extension().string();
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const SpeicherartInfo& info : kArten) {
        if (info.endung == endung)
            return info.art;
    }
    return std::nullopt;
}

const SpeicherartInfo& speicherartInfo(Speicherart art)
{
    const SpeicherartInfo& info = kArten[static_cast<std::size_t>(art)];
    assert(info.art == art && "the table lists the types in their enum order");
    return info;
}

} // namespace desktop
