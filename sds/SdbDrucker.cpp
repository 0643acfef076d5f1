#include "sds/SdbDrucker.h"

#include <array>
#include <cstddef>

namespace sds {
namespace {

void nichtsDrucken(TSdbOutput&, TSdbPar) {}

// Kinds that stand in order tables only to be passed over by the common printers.
constexpr SdbDruckerEintrag kUebergangen[] = {
    {TSdbPar::spVerweis813, nichtsDrucken},
    {TSdbPar::spVorschrChileNfpa, nichtsDrucken},
    {TSdbPar::spVorschrDSchutzstufe, nichtsDrucken},
    {TSdbPar::spVorschrEnde, nichtsDrucken},
};

using DruckerTabelle = std::array<SdbParDrucker, kSdbParCount>;

DruckerTabelle druckerTabelle()
{
    DruckerTabelle tabelle{};
    const std::span<const SdbDruckerEintrag> teile[] = {
        kUebergangen,          abschnitt1Drucker(),  abschnitt2Drucker(),
        abschnitt3Drucker(),   abschnitt14Drucker(), abschnitt15Drucker(),
        abschnitt16Drucker(),
    };
    for (const auto& teil : teile) {
        for (const SdbDruckerEintrag& eintrag : teil)
            tabelle[static_cast<std::size_t>(eintrag.kind)] = eintrag.drucken;
    }
    return tabelle;
}

} // namespace

SdbParDrucker gemeinsamerDrucker(TSdbPar AKind)
{
    static const DruckerTabelle tabelle = druckerTabelle();
    const auto index = static_cast<std::size_t>(AKind);
    return index < tabelle.size() ? tabelle[index] : nullptr;
}

} // namespace sds
