#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace productdata {
class TKundenStammdaten;
}

namespace documents {

// A regime whose labels are bound by the label rules of Regulation (EC) No 1272/2008 (CLP) as
// adopted in 2008: the minimum pictogram sizes by package volume, the minimum label size by
// package volume and with it the cap on labels per sheet, the reduced labelling of small
// packages and the nominal quantity on labels for the general public. CLP itself in the EU and
// the EEA, and the national rules built on it (GB CLP, Türkiye's SEA regulation, Ukraine's
// technical regulation, Switzerland's ChemO). Only some members also have the minimum
// x-heights by package volume of the EU's 2024 amendment.
struct ClpLabelRegime {
    std::string_view country; // the ISO country code of the print locale ("DE")
    std::string_view name;    // as a message names the regime: "CLP", "GB CLP"
    // Where the regime asks for the nominal quantity on a label for the general public.
    std::string_view nominalQuantityRule;
    // The regime sets the minimum x-height of a label's text by package volume (1.2 / 1.4 /
    // 1.8 / 2.0 mm). Without it the label's text is laid out legibly, as outside the family.
    bool minimumXHeights = false;
};

// The CLP regime of a print locale ("de-DE", "en-GB"); nullopt for every locale outside the
// CLP family, and for a locale without a country. A label whose regime sets no minimum
// x-height (outside the family, or a member without the EU's 2024 amendment) is laid out
// legibly: its text at the size of its package class where that fits, else down to
// kLegibilityFloorMm.
std::optional<ClpLabelRegime> findClpLabelRegime(std::string_view isoLocale);
std::optional<ClpLabelRegime> findClpLabelRegime(const productdata::TKundenStammdaten& daten);

// The regime of a print locale whose minimum x-heights by package volume bind a label's text;
// nullopt where the text is laid out legibly.
std::optional<ClpLabelRegime> findXHeightRegime(std::string_view isoLocale);

// Where the x-heights by package volume that a label without a minimum x-height aims at come
// from, as a note or a refusal names them.
inline constexpr std::string_view kClpClassesSource = "the classes of the EU's CLP";

// The smallest x-height in millimetres the program gives a label without a minimum x-height when
// its content does not fit at the size of its package class (about 6-7 pt). No regime of the
// sample sets it: it is the program's own.
inline constexpr double kLegibilityFloorMm = 1.2;

// Words the floor as a refusal or a note names it, with the label regime of the locale where
// its rule on text size is known ("the program's own floor for legible text (the US Hazard
// Communication Standard asks for legible, prominently displayed text and sets no size)").
std::string legibilityFloorClause(std::string_view isoLocale);

} // namespace documents
