#include "sds/SdbDrucker.h"

#include "sds/abschnitt5/Brandbekaempfung.h"

namespace sds {
namespace {

// spLoeschMethoden has no common printer: only the Taiwanese format prints it.
constexpr SdbDruckerEintrag kAbschnitt5[] = {
    {TSdbPar::spFlamminfo, flamminfoDrucken},     {TSdbPar::spLoeschG, loeschGDrucken},
    {TSdbPar::spLoeschU, loeschUDrucken},         {TSdbPar::spGefaehrdung, gefaehrdungDrucken},
    {TSdbPar::spAusruestung, ausruestungDrucken}, {TSdbPar::spSonstBrand, sonstBrandDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> abschnitt5Drucker()
{
    return kAbschnitt5;
}

} // namespace sds
