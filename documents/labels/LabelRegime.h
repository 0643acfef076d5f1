#pragma once

#include <optional>
#include <string_view>

namespace productdata {
struct TKundenStammdaten;
}

namespace documents {

// A labelling regime that asks only that a label's text be legible and sets no text size of
// its own: the CLP minimum x-heights and pictogram sizes of the package volume class do not
// bind a label under it.
struct LabelRegimeWithoutTextSize {
    std::string_view country; // the ISO country code of the print locale ("US")
    std::string_view name;    // as a message names the regime
};

// The regime of the record's print locale when it sets no text size; nullopt where the label
// keeps the CLP minima (the EU and every regime not known to set none).
std::optional<LabelRegimeWithoutTextSize>
regimeWithoutTextSize(const productdata::TKundenStammdaten& daten);

// The smallest x-height in millimetres a label under a regime without a text size is shrunk
// to when its content does not fit at the size of its CLP volume class (about 6-7 pt).
inline constexpr double kLegibilityFloorMm = 1.2;

} // namespace documents
