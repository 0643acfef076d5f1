#pragma once

#include <bitset>
#include <cstddef>
#include <string_view>

namespace sds::abschnitt11 {

// The ten health hazard classes of Regulation (EC) No 1272/2008, in the order in which
// Annex II of REACH lists them for section 11.1.
enum class HazardClass : std::size_t {
    acuteToxicity,
    skinCorrosionIrritation,
    eyeDamageIrritation,
    sensitisation,
    germCellMutagenicity,
    carcinogenicity,
    reproductiveToxicity,
    stotSingle,
    stotRepeated,
    aspiration,
};
inline constexpr std::size_t kHazardClassCount = 10;
using HazardClasses = std::bitset<kHazardClassCount>;

// The classes a hazard statement code stands for: "H319" eye irritation, "H301+H311" acute
// toxicity, "H314" both skin corrosion and serious eye damage (a corrosive is classified for
// eye damage without a statement of its own). Physical, environmental and supplemental
// statements ("H225", "H400", "EUH066") stand for none.
HazardClasses hazardClassesOf(std::string_view ACode);

} // namespace sds::abschnitt11
