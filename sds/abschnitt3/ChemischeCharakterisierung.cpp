#include "sds/abschnitt3/ChemischeCharakterisierung.h"

#include "sds/TSdbOutput.h"
#include "sds/abschnitt3/Abschnitt3Kapitel.h"

namespace sds {

void chemCharDrucken(TSdbOutput& ASdb, TSdbPar)
{
    abschnitt3Oeffnen(ASdb);
    const auto& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(1036) + ":");
    ASdb.FeldZeile(daten.ChemCharakterisierung);
    ASdb.Label(ASdb.Phrase(792) + ":");
    ASdb.FeldZeile(daten.Nanoform);
    ASdb.AbstandMm(1);
}

} // namespace sds
