#include "productdata/TKundenKennzeichnung.h"

namespace productdata {

int KennzeichnungVergleichen(const TKundenKennzeichnung& a, const TKundenKennzeichnung& b)
{
    const std::int64_t difference = std::int64_t{a.LfdNummer} - std::int64_t{b.LfdNummer};
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

} // namespace productdata
