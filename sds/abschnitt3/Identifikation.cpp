#include "sds/abschnitt3/Identifikation.h"

#include "sds/TSdbOutput.h"
#include "sds/abschnitt3/Abschnitt3Formate.h"
#include "sds/abschnitt3/UfiZeile.h"

#include <chrono>

namespace sds {

void identifikationDrucken(TSdbOutput& ASdb, TSdbPar AKind)
{
    const auto& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(1034));
    ASdb.FeldZeile(daten.CasNummer);
    if (!ASdb.FormatIn(kIdentifikatorFormate))
        return;
    ASdb.Label(ASdb.EgNummerTitel(daten.EgNummer));
    ASdb.FeldZeile(daten.EgNummer);
    ASdb.Label(ASdb.Phrase(693));
    ASdb.FeldZeile(daten.Indexnummer);
    if (AKind == TSdbPar::spIdentifikation)
        ufiZeileDrucken(ASdb, UfiRegel::standard);
    else if (AKind == TSdbPar::spIdentifikation1)
        ufiZeileDrucken(ASdb, UfiRegel::weit);
    ASdb.AbstandFeld();
}

void identWeitereDrucken(TSdbOutput& ASdb, TSdbPar)
{
    using namespace std::chrono;
    const auto& daten = ASdb.KundenDaten();
    if (!ASdb.FormatIn(kUfiFormate) || !ASdb.BearbeitetAb(2022y / March / 1d)) {
        ASdb.Label(ASdb.Phrase(1047));
        ASdb.FeldZeile(daten.Rtecs);
    }
    ASdb.Label(ASdb.Phrase(1037));
    ASdb.FeldZeile(daten.CiZahl);
    ASdb.AbstandMm(1);
}

} // namespace sds
