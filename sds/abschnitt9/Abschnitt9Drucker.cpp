#include "sds/SdbDrucker.h"

#include "sds/abschnitt9/Abschnitt9.h"

namespace sds {

std::span<const SdbDruckerEintrag> abschnitt9Drucker()
{
    using namespace abschnitt9;
    static constexpr SdbDruckerEintrag kDrucker[] = {
        {TSdbPar::spDatenAussehen, aussehenDrucken},
        {TSdbPar::spDatenGeruch, geruchDrucken},
        {TSdbPar::spDatenPH, eigenschaftenDrucken},
        {TSdbPar::spDatenSchmelzSiede, eigenschaftenDrucken},
        {TSdbPar::spDatenFlammpunkt, flammpunktDrucken},
        {TSdbPar::spDatenBrand, eigenschaftenDrucken},
        {TSdbPar::spDatenEx, exDrucken},
        {TSdbPar::spDatenDampfDruck, eigenschaftenDrucken},
        {TSdbPar::spDatenDampfDichte, eigenschaftenDrucken},
        {TSdbPar::spDatenDichte, eigenschaftenDrucken},
        {TSdbPar::spDatenLoeslichkeit, eigenschaftenDrucken},
        {TSdbPar::spDatenVerteil, eigenschaftenDrucken},
        {TSdbPar::spDatenThermisch, thermischDrucken},
        {TSdbPar::spDatenViskositaet, viskositaetDrucken},
        {TSdbPar::spDatenVOC, eigenschaftenDrucken},
        {TSdbPar::spDatenOxidation, oxidationDrucken},
        {TSdbPar::spDatenPartikel, eigenschaftenDrucken},
        {TSdbPar::spSonstDaten, sonstDatenDrucken},
        {TSdbPar::spDatenVerdampfungsgeschw, eigenschaftenDrucken},
        {TSdbPar::spDatenVerdunstungszahl, eigenschaftenDrucken},
        {TSdbPar::spDatenSchuettd, eigenschaftenDrucken},
        {TSdbPar::spDatenBrech, eigenschaftenDrucken},
        {TSdbPar::spDatenLoesemittel, eigenschaftenDrucken},
        {TSdbPar::spSonstDatenTropf, eigenschaftenDrucken},
        {TSdbPar::spDatenMolekulargewicht, eigenschaftenDrucken},
        {TSdbPar::spSonstDatenSonst, sonstDatenSonstDrucken},
    };
    return kDrucker;
}

} // namespace sds
