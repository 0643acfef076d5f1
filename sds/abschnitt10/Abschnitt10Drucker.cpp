#include "sds/SdbDrucker.h"

#include "sds/abschnitt10/Abschnitt10.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt10Drucker()
{
    using namespace abschnitt10;
    static constexpr SdbDruckerEintrag kDrucker[] = {
        {TSdbPar::spReaktivitaet, reaktivitaetDrucken},
        {TSdbPar::spStabilitaet, stabilitaetDrucken},
        {TSdbPar::spPolymerisation, stabilitaetDrucken},
        {TSdbPar::spVermeidBedingungen, stabilitaetDrucken},
        {TSdbPar::spVermeidStoffe, stabilitaetDrucken},
        {TSdbPar::spZersetzung, stabilitaetDrucken},
    };
    return kDrucker;
}

} // namespace sds
