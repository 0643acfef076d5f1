/*
 * Pairs each section 2 paragraph kind with the function that prints it, one row per kind, and
 * hands the whole table out read-only through abschnitt2Drucker. Every printer in the table takes
 * the sheet output and the kind it is being called for.
 */
#include "sds/SdbDrucker.h"

#include "sds/abschnitt2/KennzGefbestimmend.h"
#include "sds/abschnitt2/Einstufung.h"
#include "sds/abschnitt2/Kennzeichnungselemente.h"
#include "sds/abschnitt2/UsaGefahrenuebersicht.h"

namespace sds {
namespace {

// spEinstufungChile has no common printer: only the Chilean format prints it.
constexpr SdbDruckerEintrag kAbschnitt2Drucker[] = {
    {TSdbPar::spEinstufungGhs, einstufungGhsDrucken},
    {TSdbPar::spEinstufung, einstufungDrucken},
    {TSdbPar::spEinstufungGhsSymbole, einstufungGhsSymboleDrucken},
    {TSdbPar::spEinstufungSonst, einstufungSonstDrucken},
    {TSdbPar::spHazardsAppearance, hazardsAppearanceDrucken},
    {TSdbPar::spHazardsPhys, hazardsPhysDrucken},
    {TSdbPar::spHazardsPhys2, hazardsPhys2Drucken},
    {TSdbPar::spHazardsPhys3, hazardsPhys3Drucken},
    {TSdbPar::spHazardsPhys4, hazardsPhys4Drucken},
    {TSdbPar::spHazardsOsha, hazardsOshaDrucken},
    {TSdbPar::spHazardsHealth, hazardsHealthDrucken},
    {TSdbPar::spHazardsEnvironment, hazardsEnvironmentDrucken},
    {TSdbPar::spKennzeichnung, kennzeichnungDrucken},
    {TSdbPar::spKennzR, kennzRDrucken},
    {TSdbPar::spKennzS, kennzSDrucken},
    {TSdbPar::spKennzGhsSymbole, kennzGhsSymboleDrucken},
    {TSdbPar::spKennzGhsH, kennzGhsHDrucken},
    {TSdbPar::spKennzGhsP, kennzGhsPDrucken},
    {TSdbPar::spKennzGefbestimmend, kennzGefbestimmendDrucken},
};

} // namespace

// The span views a static constexpr array, so it never dangles and callers may keep it. A new kind
// needs a row above whose printer takes (TSdbOutput&, TSdbPar).
std::span<const SdbDruckerEintrag> abschnitt2Drucker()
{
    return kAbschnitt2Drucker;
}

} // namespace sds
