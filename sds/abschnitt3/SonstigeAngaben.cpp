#include "sds/abschnitt3/SonstigeAngaben.h"

#include "sds/TSdbOutput.h"

namespace sds {

void sonstProduktDrucken(TSdbOutput& ASdb, TSdbPar)
{
    const auto& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(572));
    ASdb.FeldZeile(daten.ZubereitungVerunreinig);
    ASdb.Label(ASdb.Phrase(1040));
    ASdb.FeldZeile(daten.ZubereitungSonst);
    ASdb.AbstandFeld();
}

} // namespace sds
