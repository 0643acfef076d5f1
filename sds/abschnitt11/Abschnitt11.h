#pragma once

#include "sds/TSdbPar.h"
#include "sds/abschnitt11/HazardClasses.h"

#include <cstddef>
#include <string_view>

namespace sds {
class TSdbOutput;
}

namespace sds::abschnitt11 {

void toxKinetikDrucken(TSdbOutput& ASdb, TSdbPar AKind);     // spToxKinetik: opens chapter 11
// spToxAkut: the acute toxicity table (Toxtests), in one piece and the further ones a table
// longer than a page gets (PiecedTables.h).
void toxAkutDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void toxWirkungenDrucken(TSdbOutput& ASdb, TSdbPar AKind);   // spToxWirkungen
void expositionswegDrucken(TSdbOutput& ASdb, TSdbPar AKind); // spToxAtem ... spToxAugen
// spToxSens, spToxSTOT: labels without a text of their own.
void leeresLabelDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spToxSens of the formats whose standard lists the health hazard classes (classListings()):
// each class in the standard's order with the product's result, or what the format says for a
// class without one. Every other format prints the empty label of leeresLabelDrucken.
void hazardClassesDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// Whether the sheet gives the acute toxicity class above the table of test results under their
// one label "Acute toxicity:", so that the list of hazard classes does not repeat it.
bool akuteToxizitaetBeiTabelle(const TSdbOutput& ASdb);
// The result of one hazard class: the lines of the product's classification that name it, where
// the format gives them; the product's own statements of that class; on the Korean format the
// record's data on the class; and, when there is nothing of that, the sentence that the criteria
// are not met or that no data are available, as the format's standard words it.
void hazardClassResultDrucken(TSdbOutput& ASdb, HazardClass AClass);
void toxSymptomeDrucken(TSdbOutput& ASdb, TSdbPar AKind);  // spToxSymptome
void cmrDrucken(TSdbOutput& ASdb, TSdbPar AKind);          // spCMR
void sonstToxDrucken(TSdbOutput& ASdb, TSdbPar AKind);     // spSonstTox
// spSonstTox1 ... 3: the raw materials' toxicological data (ToxizitaetSonstRohstoffe) in three
// pieces and the further ones a longer table gets (SdbSprachZustand::TabTox).
void rohstoffeDrucken(TSdbOutput& ASdb, TSdbPar AKind);
void toxBemerkungDrucken(TSdbOutput& ASdb, TSdbPar AKind); // spToxBemerkung

// Rows abZeile to bisZeile of a table of this section (labels at the left margin, content
// from tab50, no rules between rows); answers the row the next piece starts with. A text that
// is no table text is printed whole as a field line and leaves nothing to later pieces.
int tabelleDrucken(TSdbOutput& ASdb, std::string_view AText, int abZeile, int bisZeile);

} // namespace sds::abschnitt11
