#include "sds/SdbDrucker.h"

#include "sds/abschnitt7/Handhabung.h"

namespace sds {
namespace {

constexpr SdbDruckerEintrag kAbschnitt7[] = {
    {TSdbPar::spUmgang, umgangDrucken},
    {TSdbPar::spExschutz, exschutzDrucken},
    {TSdbPar::spStaubex, staubexDrucken},
    {TSdbPar::spBehaelter, behaelterDrucken},
    {TSdbPar::spZusammenlagerung, zusammenlagerungDrucken},
    {TSdbPar::spSonstLager, sonstLagerDrucken},
    {TSdbPar::spLgk, lgkDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> abschnitt7Drucker()
{
    return kAbschnitt7;
}

} // namespace sds
