#include "sds/SdbDrucker.h"

#include "sds/abschnitt4/ErsteHilfe.h"

namespace sds {
namespace {

// spEHSelbstschutz has no common printer: only the Taiwanese format prints it.
constexpr SdbDruckerEintrag kAbschnitt4[] = {
    {TSdbPar::spEHAllgemein, ehAllgemeinDrucken}, {TSdbPar::spEHEinatmen, ehWegDrucken},
    {TSdbPar::spEHHaut, ehWegDrucken},            {TSdbPar::spEHAugen, ehWegDrucken},
    {TSdbPar::spEHSchluck, ehWegDrucken},         {TSdbPar::spEHSymptome, ehSymptomeDrucken},
    {TSdbPar::spEHArzt, ehArztDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> abschnitt4Drucker()
{
    return kAbschnitt4;
}

} // namespace sds
