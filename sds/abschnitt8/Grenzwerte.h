#pragma once

#include "sds/PiecedTables.h"
#include "sds/TSdbPar.h"

#include <string>
#include <string_view>

namespace sds {

class TSdbOutput;

// spGrenztab0 (Taiwan): opens section 8 for the formats that word it by main country.
void grenztab0Drucken(TSdbOutput& ASdb, TSdbPar AKind);
// spGrenztab1 to spGrenztab7: opens section 8 (first piece), then the occupational limit values
// (GrenzwerteAlle) in seven pieces (bookkeeping in SdbSprachZustand::Tab8) and the further pieces a
// longer table gets (PiecedTables.h); the last piece adds the legal basis of the Polish limits.
void grenztabDrucken(TSdbOutput& ASdb, TSdbPar AKind);
// spBioGrenz1 to spBioGrenz3: the biological limit values (GrenzwerteBiolog) in three pieces
// and any further ones (SdbSprachZustand::Tab8Bio); the last adds the further information on limit
// values.
void bioGrenzDrucken(TSdbOutput& ASdb, TSdbPar AKind);

// The chapter and section with which spGrenztab1 opens section 8; chapter 0 leaves the chapter
// spGrenztab0 opened.
struct Abschnitt8Kopf {
    int kapitel;
    std::string section;
    bool anhangSatz; // the sentence that the exposure information is in the annexes may follow
};
Abschnitt8Kopf abschnitt8Kopf(TSdbOutput& ASdb);

// The legal basis of the Polish limit values in force on the record's edit date.
std::string_view polnischeGrundlage(TSdbOutput& ASdb);

// The piece that kind AKind prints of a table in the sheet's limit-value layout across the full
// width. A text that is no table text is printed whole as a field line by the first piece.
TablePiece grenzwertStueck(TSdbOutput& ASdb, TSdbPar AKind, std::string_view AText);

} // namespace sds
