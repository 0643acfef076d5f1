#pragma once

#include "sds/TSdbPar.h"

#include <string>
#include <string_view>

namespace sds {
class TSdbOutput;
}

namespace sds::abschnitt12 {

// spAquatox ... 3: opens chapter 12 with the aquatic toxicity, a table in three pieces and the
// further ones a longer table gets (SdbSprachZustand::TabAquaTox).
void aquatoxDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void wgkDrucken(TSdbOutput& ASdb, TSdbPar AKind);         // spWgk
void eliminationDrucken(TSdbOutput& ASdb, TSdbPar AKind); // spElimination
void bioakkDrucken(TSdbOutput& ASdb, TSdbPar AKind);      // spBioakk
void pbtDrucken(TSdbOutput& ASdb, TSdbPar AKind);         // spPBT
void sauerstoffDrucken(TSdbOutput& ASdb, TSdbPar AKind);  // spSauerstoff
void aoxDrucken(TSdbOutput& ASdb, TSdbPar AKind);         // spAOx
void sonstOekoDrucken(TSdbOutput& ASdb, TSdbPar AKind);   // spSonstOeko
// The kinds that print a heading or a field line from a table: spSonstOekotox,
// spMobilitaet, spKlaeranlage, spEndokrinSchadEigenschaft.
void oekoZeileDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// Opens chapter 12 in the format's wording with its first section heading.
void abschnitt12Oeffnen(TSdbOutput& ASdb);

// The aquatic toxicity (the record's AquatischeToxizitaet) as the sheet prints it: the text, or a
// one-column table of its lines when it is plain text of more than 25 lines.
std::string aquatischeToxizitaet(std::string_view AText);

// The EU family with Great Britain, Turkey, Ukraine and Russia: numbered section headings.
inline constexpr std::string_view kEuNummeriert = "0235Ugrtu";

} // namespace sds::abschnitt12
