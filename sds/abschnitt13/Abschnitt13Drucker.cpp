#include "sds/SdbDrucker.h"

#include "sds/abschnitt13/Abschnitt13.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt13Drucker()
{
    using namespace abschnitt13;
    static constexpr SdbDruckerEintrag kDrucker[] = {
        {TSdbPar::spAbfallSnP, abfallSnPDrucken},
        {TSdbPar::spAbfallProdukt, abfallProduktDrucken},
        {TSdbPar::spAbfallLeckage, abfallLeckageDrucken},
        // The waste key of the package is the EU formats' own; elsewhere it prints nothing.
        {TSdbPar::spAbfallSnV, nichtsDrucken},
        {TSdbPar::spAbfallVerpackung, abfallVerpackungDrucken},
        {TSdbPar::spAbfallSonst, abfallSonstDrucken},
    };
    return kDrucker;
}

} // namespace sds
