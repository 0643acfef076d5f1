#include "desktop/preview/HyperlinkMode.h"

#include <string>
#include <vector>

namespace desktop {

namespace {

constexpr HyperlinkModusInfo kModi[] = {
    {"SD", 1189, 1}, {"OD", 446, 2}, {"SI", 120, 2}, {"LA", 535, 4},
    {"SL", 268, 4},  {"HO", 73, 0},  {"MD", 696, 5}, {"SN", -1, 1},
};

constexpr std::string_view kTrenner = "§";
constexpr std::size_t kFreigabeZeichen = 5;
// "", product, locale, flags.
constexpr std::size_t kProduktlinkTeile = 4;

std::vector<std::string_view> teile(std::string_view text)
{
    std::vector<std::string_view> result;
    for (;;) {
        const auto pos = text.find(kTrenner);
        result.push_back(text.substr(0, pos));
        if (pos == std::string_view::npos)
            return result;
        text.remove_prefix(pos + kTrenner.size());
    }
}

} // namespace

std::span<const HyperlinkModusInfo> hyperlinkModi()
{
    return kModi;
}

int hyperlinkModusIndex(std::string_view code)
{
    for (std::size_t i = 0; i < std::size(kModi); ++i) {
        if (kModi[i].code == code)
            return static_cast<int>(i);
    }
    return 0;
}

bool HyperlinkValid(std::string_view action, int modusIndex)
{
    if (!action.starts_with(kTrenner))
        return true;
    const int freigabe = modusIndex >= 0 && modusIndex < static_cast<int>(std::size(kModi))
                             ? kModi[modusIndex].freigabe
                             : kModi[0].freigabe;
    if (freigabe == 0)
        return true;
    const std::vector<std::string_view> felder = teile(action);
    if (felder.size() != kProduktlinkTeile || felder.back().size() != kFreigabeZeichen)
        return true;
    return felder.back()[static_cast<std::size_t>(freigabe - 1)] == 'J';
}

} // namespace desktop
