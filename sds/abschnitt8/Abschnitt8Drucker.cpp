#include "sds/SdbDrucker.h"

#include "sds/abschnitt8/DnelPnec.h"
#include "sds/abschnitt8/Expositionsbegrenzung.h"
#include "sds/abschnitt8/Grenzwerte.h"

namespace sds {
namespace {

constexpr SdbDruckerEintrag kAbschnitt8[] = {
    {TSdbPar::spGrenztab0, grenztab0Drucken},
    {TSdbPar::spGrenztab1, grenztabDrucken},
    {TSdbPar::spGrenztab2, grenztabDrucken},
    {TSdbPar::spGrenztab3, grenztabDrucken},
    {TSdbPar::spGrenztab4, grenztabDrucken},
    {TSdbPar::spGrenztab5, grenztabDrucken},
    {TSdbPar::spGrenztab6, grenztabDrucken},
    {TSdbPar::spGrenztab7, grenztabDrucken},
    {TSdbPar::spBioGrenz1, bioGrenzDrucken},
    {TSdbPar::spBioGrenz2, bioGrenzDrucken},
    {TSdbPar::spBioGrenz3, bioGrenzDrucken},
    {TSdbPar::spDNEL, dnelPnecDrucken},
    {TSdbPar::spDNEL2, dnelPnecDrucken},
    {TSdbPar::spDNEL3, dnelPnecDrucken},
    {TSdbPar::spPNEC, dnelPnecDrucken},
    {TSdbPar::spPNEC2, dnelPnecDrucken},
    {TSdbPar::spPNEC3, dnelPnecDrucken},
    {TSdbPar::spExposition, expositionDrucken},
    {TSdbPar::spSchutzAtem, schutzDrucken},
    {TSdbPar::spSchutzHand, schutzDrucken},
    {TSdbPar::spSchutzAugen, schutzDrucken},
    {TSdbPar::spSchutzKoerper, schutzDrucken},
    {TSdbPar::spSchutzAllg, schutzDrucken},
    {TSdbPar::spExpositionVerbraucher, expositionWeitereDrucken},
    {TSdbPar::spExpositionUmwelt, expositionWeitereDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> abschnitt8Drucker()
{
    return kAbschnitt8;
}

} // namespace sds
