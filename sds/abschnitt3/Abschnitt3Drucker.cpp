#include "sds/SdbDrucker.h"

#include "sds/abschnitt3/ChemischeCharakterisierung.h"
#include "sds/abschnitt3/Einstufungsgrenzen.h"
#include "sds/abschnitt3/Identifikation.h"
#include "sds/abschnitt3/SonstigeAngaben.h"
#include "sds/abschnitt3/Zolltarif.h"
#include "sds/abschnitt3/Zusammensetzung.h"

namespace sds {
namespace {

// spInhaltsstoffeProz has no common printer: only the Taiwanese format prints it.
constexpr SdbDruckerEintrag kAbschnitt3[] = {
    {TSdbPar::spChemChar, chemCharDrucken},
    {TSdbPar::spIdentifikation, identifikationDrucken},
    {TSdbPar::spIdentifikation1, identifikationDrucken},
    {TSdbPar::spIdentifikation3, identifikationDrucken},
    {TSdbPar::spAteSclM, ateSclMDrucken},
    {TSdbPar::spIdentWeitere, identWeitereDrucken},
    {TSdbPar::spKomponenten1, komponentenDrucken},
    {TSdbPar::spKomponenten2, komponentenDrucken},
    {TSdbPar::spKomponenten3, komponentenDrucken},
    {TSdbPar::spKomponenten4, komponentenDrucken},
    {TSdbPar::spKomponenten5, komponentenDrucken},
    {TSdbPar::spKomponenten6, komponentenDrucken},
    {TSdbPar::spKomponenten7, komponentenDrucken},
    {TSdbPar::spZoll, zollDrucken},
    {TSdbPar::spSonstProdukt, sonstProduktDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> abschnitt3Drucker()
{
    return kAbschnitt3;
}

} // namespace sds
