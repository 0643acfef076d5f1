#include "sds/SdbDrucker.h"

#include "sds/abschnitt6/Freisetzung.h"

namespace sds {
namespace {

// spVerweis813 prints nothing in any format: it is among the kinds the sheet passes over.
constexpr SdbDruckerEintrag kAbschnitt6[] = {
    {TSdbPar::spPersonenmass, personenmassDrucken},
    {TSdbPar::spReinigung, reinigungDrucken},
    {TSdbPar::spUmweltmass, umweltmassDrucken},
    {TSdbPar::spFreisetzung, freisetzungDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> abschnitt6Drucker()
{
    return kAbschnitt6;
}

} // namespace sds
