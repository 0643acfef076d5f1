#include "sds/SdbDrucker.h"

#include "sds/abschnitt16/Abschnitt16.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt16Drucker()
{
    using namespace abschnitt16;
    static constexpr SdbDruckerEintrag kDrucker[] = {
        {TSdbPar::spInfo, sonstigeAngabenDrucken},
        {TSdbPar::spEinstVerf, einstufungsverfahrenDrucken},
        {TSdbPar::spHTexte, hSaetzeDrucken},
        {TSdbPar::spExpoliste, expolisteDrucken},
        {TSdbPar::spAkronyme, akronymeDrucken},
        {TSdbPar::spAkronyme2, akronymeDrucken},
        {TSdbPar::spAkronyme3, akronymeDrucken},
        {TSdbPar::spLiteratur, literaturDrucken},
        {TSdbPar::spGHSVersion, ghsVersionDrucken},
        {TSdbPar::spAenderung, aenderungDrucken},
        {TSdbPar::spAussteller, ausstellerDrucken},
        {TSdbPar::spDisclaimer, disclaimerDrucken},
        {TSdbPar::spQR, qrCodeDrucken},
        {TSdbPar::spAnhang, anhangDrucken},
        {TSdbPar::spAnhang2, anhangDrucken},
        {TSdbPar::spAnhang3, anhangDrucken},
        {TSdbPar::spAnhang4, anhangDrucken},
        {TSdbPar::spAnhang5, anhangDrucken},
        {TSdbPar::spAnhang6, anhangDrucken},
        {TSdbPar::spAnhang7, anhangDrucken},
        {TSdbPar::spAnhang8, anhangDrucken},
        {TSdbPar::spAnhang9, anhangDrucken},
        {TSdbPar::spAnhang10, anhangDrucken},
    };
    return kDrucker;
}

} // namespace sds
