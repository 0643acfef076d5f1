#pragma once

#include "sds/TSdbPar.h"

#include <string_view>

namespace productdata {
struct TKundenExposzenario;
}

namespace sds {

class TSdbOutput;

// spIdentVerwendungInd, spIdentVerwendungGew and spIdentVerwendungVerbr: the index of the
// exposure scenarios with an annex for industrial, professional and consumer use, in the order
// of ExpoOrder, under the group's caption. Without a listed scenario nothing is printed; the
// paragraph spacing is 1 mm either way.
void expoSzenarioIndexDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// Prints the reference to page ASeite at the right of an index line and answers where the
// title beside it ends: at tab170, or 2 mm before the reference where a language words it
// wider than the room right of tab170.
int seitenverweisDrucken(TSdbOutput& ASdb, int ASeite);

// One index line: the pending label, the group caption before the first line of a group
// (ACaptionGedruckt records that), the scenario's number, its short title and, when the
// setting CategoriesES asks for them, its use categories, and the annex page ASeite at the
// right.
void ExpoSzenarioZeileDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario,
                              int ASeite, std::string_view ACaption, bool& ACaptionGedruckt);

} // namespace sds
