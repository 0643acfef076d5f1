#include "sds/SdbDrucker.h"

#include "sds/TSdbOutput.h"

#include <array>
#include <cstddef>

namespace sds {

void nichtsDrucken(TSdbOutput&, TSdbPar) {}

namespace {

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
        abschnitt3Drucker(),   abschnitt15Drucker(), abschnitt16Drucker(),
        abschnitt4Drucker(),   abschnitt5Drucker(),  abschnitt6Drucker(),
        abschnitt7Drucker(),   abschnitt8Drucker(),
        abschnitt9Drucker(),   abschnitt10Drucker(), abschnitt11Drucker(),
        abschnitt12Drucker(),  abschnitt13Drucker(), abschnitt14Drucker(),
        labellingPrinters(),
    };
    for (const auto& teil : teile) {
        for (const SdbDruckerEintrag& eintrag : teil)
            tabelle[static_cast<std::size_t>(eintrag.kind)] = eintrag.drucken;
    }
    return tabelle;
}

} // namespace

bool eigenerDrucker(TSdbOutput& ASdb, std::span<const SdbDruckerEintrag> ADrucker,
                    core::TParagraph& Paragraph)
{
    const TSdbPars& pars = ASdb.SdbPars();
    if (Paragraph < 0 || static_cast<std::size_t>(Paragraph) >= pars.size())
        return false;
    const TSdbPar kind = pars[static_cast<std::size_t>(Paragraph)];
    for (const SdbDruckerEintrag& eintrag : ADrucker) {
        if (eintrag.kind == kind) {
            eintrag.drucken(ASdb, kind);
            ++Paragraph;
            return true;
        }
    }
    return false;
}

SdbParDrucker gemeinsamerDrucker(TSdbPar AKind)
{
    static const DruckerTabelle tabelle = druckerTabelle();
    const auto index = static_cast<std::size_t>(AKind);
    return index < tabelle.size() ? tabelle[index] : nullptr;
}

} // namespace sds
