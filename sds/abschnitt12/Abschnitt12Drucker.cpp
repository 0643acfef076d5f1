#include "sds/SdbDrucker.h"

#include "sds/abschnitt12/Abschnitt12.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt12Drucker()
{
    using namespace abschnitt12;
    static constexpr SdbDruckerEintrag kDrucker[] = {
        {TSdbPar::spAquatox, aquatoxDrucken},
        {TSdbPar::spAquatox2, aquatoxDrucken},
        {TSdbPar::spAquatox3, aquatoxDrucken},
        {TSdbPar::spWgk, wgkDrucken},
        {TSdbPar::spSonstOekotox, oekoZeileDrucken},
        {TSdbPar::spElimination, eliminationDrucken},
        {TSdbPar::spBioakk, bioakkDrucken},
        {TSdbPar::spMobilitaet, oekoZeileDrucken},
        {TSdbPar::spPBT, pbtDrucken},
        {TSdbPar::spKlaeranlage, oekoZeileDrucken},
        {TSdbPar::spSauerstoff, sauerstoffDrucken},
        {TSdbPar::spEndokrinSchadEigenschaft, oekoZeileDrucken},
        {TSdbPar::spAOx, aoxDrucken},
        {TSdbPar::spSonstOeko, sonstOekoDrucken},
    };
    return kDrucker;
}

} // namespace sds
