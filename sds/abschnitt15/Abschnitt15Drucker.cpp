#include "sds/SdbDrucker.h"

#include "sds/abschnitt15/EuVorschriften.h"
#include "sds/abschnitt15/EuropeRegulations.h"
#include "sds/abschnitt15/OverseasRegulations.h"
#include "sds/abschnitt15/UsaRegulations.h"
#include "sds/abschnitt15/VorschriftenRahmen.h"

#include <vector>

namespace sds {
namespace {

using enum TSdbPar;

// The frame of section 15 and the EU's paragraphs, in print order.
constexpr SdbDruckerEintrag kAbschnitt15[] = {
    {spKennzUsa, kennzUsaDrucken},
    {spVorschrStart, vorschrStartDrucken},
    {spVorschrEu, vorschrEuDrucken},
    {spVorschrEuSonst, vorschrEuSonstDrucken},
    {spVorschrUsEu, vorschrUsEuDrucken},
    {spVorschrSonst, vorschrSonstDrucken},
    {spCSA, csaDrucken},
};

// The frame with the countries' paragraphs of every family.
std::vector<SdbDruckerEintrag> alleDrucker()
{
    std::vector<SdbDruckerEintrag> drucker(std::begin(kAbschnitt15), std::end(kAbschnitt15));
    for (const auto familie :
         {europeRegulationPrinters(), overseasRegulationPrinters(), usaRegulationPrinters()})
        drucker.insert(drucker.end(), familie.begin(), familie.end());
    return drucker;
}

} // namespace

std::span<const SdbDruckerEintrag> abschnitt15Drucker()
{
    static const std::vector<SdbDruckerEintrag> drucker = alleDrucker();
    return drucker;
}

} // namespace sds
