#include "sds/abschnitt3/Einstufungsgrenzen.h"

#include "sds/TSdbOutput.h"
#include "sds/abschnitt3/Abschnitt3Formate.h"

namespace sds {

void ateSclMDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.FormatIn(kEu2020) && !ASdb.HauptlandIst("GB"))
        return;
    const auto& daten = ASdb.KundenDaten();
    ASdb.Label(ASdb.Phrase(398));
    ASdb.FeldZeile(daten.EinstufungAte);
    ASdb.Label(ASdb.Phrase(867));
    ASdb.FeldZeile(daten.EinstufungScl);
    ASdb.Label(ASdb.Phrase(782));
    ASdb.FeldZeile(daten.EinstufungM);
    ASdb.AbstandMm(1);
}

} // namespace sds
