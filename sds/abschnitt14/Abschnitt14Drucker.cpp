#include "sds/SdbDrucker.h"

#include "sds/abschnitt14/InternationaleModi.h"
#include "sds/abschnitt14/NationaleModi.h"
#include "sds/abschnitt14/UnAngaben.h"
#include "sds/abschnitt14/WeitereAngaben.h"

namespace sds {
namespace {

constexpr SdbDruckerEintrag kAbschnitt14[] = {
    {TSdbPar::spTransUNNummer, unNummerDrucken},
    {TSdbPar::spTransUNBez, unBezeichnungDrucken},
    {TSdbPar::spTransUNKlassen, unKlassenDrucken},
    {TSdbPar::spTransUNPG, unVerpackungsgruppeDrucken},
    {TSdbPar::spTransUNUmwelt, umweltDrucken},
    {TSdbPar::spTransUNMassnahmen, massnahmenDrucken},
    {TSdbPar::spTranspADR, adrDrucken},
    {TSdbPar::spTranspADN, adnDrucken},
    {TSdbPar::spTranspADG, adgDrucken},
    {TSdbPar::spTranspBR, anttDrucken},
    {TSdbPar::spTranspCL, chileDrucken},
    {TSdbPar::spTranspDOT, dotDrucken},
    {TSdbPar::spTranspCN, chinaDrucken},
    {TSdbPar::spTranspTDG, tdgDrucken},
    {TSdbPar::spTranspIMDG, imdgDrucken},
    {TSdbPar::spTranspIATA, iataDrucken},
    {TSdbPar::spTranspMX, mexikoDrucken},
    {TSdbPar::spTranspSonst, sonstigesDrucken},
    {TSdbPar::spTransUNBulk, bulkDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> abschnitt14Drucker()
{
    return kAbschnitt14;
}

} // namespace sds
