#include "sds/SdbDrucker.h"

#include "sds/abschnitt11/Abschnitt11.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt11Drucker()
{
    using namespace abschnitt11;
    static constexpr SdbDruckerEintrag kDrucker[] = {
        {TSdbPar::spToxKinetik, toxKinetikDrucken},
        {TSdbPar::spToxAkut, toxAkutDrucken},
        {TSdbPar::spToxWirkungen, toxWirkungenDrucken},
        {TSdbPar::spToxAtem, expositionswegDrucken},
        {TSdbPar::spToxSchluck, expositionswegDrucken},
        {TSdbPar::spToxHaut, expositionswegDrucken},
        {TSdbPar::spToxAugen, expositionswegDrucken},
        {TSdbPar::spToxSens, hazardClassesDrucken},
        {TSdbPar::spToxSTOT, leeresLabelDrucken},
        {TSdbPar::spToxSymptome, toxSymptomeDrucken},
        {TSdbPar::spCMR, cmrDrucken},
        {TSdbPar::spSonstTox, sonstToxDrucken},
        {TSdbPar::spSonstTox1, rohstoffeDrucken},
        {TSdbPar::spSonstTox2, rohstoffeDrucken},
        {TSdbPar::spSonstTox3, rohstoffeDrucken},
        {TSdbPar::spToxBemerkung, toxBemerkungDrucken},
    };
    return kDrucker;
}

} // namespace sds
