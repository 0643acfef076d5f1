/*
 * Looks up a locale's entry. The map's transparent comparator searches by string_view without
 * building a string.
 */
#include "productdata/TKurzdatenProdukt.h"

namespace productdata {

const TKurzdatenLand* TKurzdatenProdukt::EintragFinden(std::string_view ALand) const
{
    const auto it = LandDict.find(ALand);
    return it == LandDict.end() ? nullptr : &it->second;
}

} // namespace productdata
