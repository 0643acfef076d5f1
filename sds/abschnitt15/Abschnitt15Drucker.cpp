#include "sds/SdbDrucker.h"

#include "sds/abschnitt15/EuVorschriften.h"
#include "sds/abschnitt15/VorschriftenRahmen.h"

namespace sds {
namespace {

using enum TSdbPar;

// The kinds of section 15 in print order. The countries' own paragraphs are not here: a kind
// without a printer is logged and the sheet goes on.
constexpr SdbDruckerEintrag kAbschnitt15[] = {
    {spKennzUsa, kennzUsaDrucken},
    {spVorschrStart, vorschrStartDrucken},
    {spVorschrEu, vorschrEuDrucken},
    {spVorschrEuSonst, vorschrEuSonstDrucken},
    {spVorschrUsEu, vorschrUsEuDrucken},
    {spVorschrSonst, vorschrSonstDrucken},
    {spCSA, csaDrucken},
};

} // namespace

std::span<const SdbDruckerEintrag> abschnitt15Drucker()
{
    return kAbschnitt15;
}

} // namespace sds
