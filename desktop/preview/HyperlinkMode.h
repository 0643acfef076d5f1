#pragma once

#include <span>
#include <string_view>

namespace desktop {

// A document a product link of the preview may open: its code in the "show:" command, the
// phrase of its entry in the preview's link choice (-1: the fixed text) and the position (from
// 1) of its release flag in the link's flag field (0: the document has no flag).
struct HyperlinkModusInfo {
    std::string_view code;
    int phrase;
    int freigabe;
};

// The eight link modes in the order the preview lists them.
std::span<const HyperlinkModusInfo> hyperlinkModi();
// The index of a mode code; 0 (the safety data sheet) for any code not listed.
int hyperlinkModusIndex(std::string_view code);
// The name of the maker's online product service, the text of the last entry.
inline constexpr std::string_view kOnlineDienstName = "Brennick Online-Produktinformation";

// Whether a link may open the document of a mode (index into hyperlinkModi(); -1: none
// chosen, which counts as the safety data sheet). Product links are written as "§" product,
// "§" locale, "§" and five release flags ("J" or "N"); such a link is valid when the flag of
// the mode's document is "J". Every other link (a toggle, an address) and every link in a
// mode without a flag is valid.
bool HyperlinkValid(std::string_view action, int modusIndex);

} // namespace desktop
