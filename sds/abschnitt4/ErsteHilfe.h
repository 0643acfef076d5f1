#pragma once

#include "sds/TSdbPar.h"

namespace sds {

class TSdbOutput;

// spEHAllgemein: opens section 4 in the format's wording, then the general first-aid advice.
void ehAllgemeinDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spEHEinatmen, spEHHaut, spEHAugen, spEHSchluck: the advice for one route of exposure.
void ehWegDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spEHSymptome: the most important symptoms under their own section heading.
void ehSymptomeDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spEHArzt: the notes for the physician under the format's heading for them.
void ehArztDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// The chapter and section phrases with which spEHAllgemein opens section 4; 0 for no section.
struct Abschnitt4Kopf {
    int kapitel;
    int abschnitt;
    bool nummeriert; // "4.1 " before the section
};
Abschnitt4Kopf abschnitt4Kopf(TSdbOutput& ASdb);

} // namespace sds
