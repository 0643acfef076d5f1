#pragma once

#include "productdata/TKurzdatenLand.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace productdata {

// The short labelling facts of one product: its protection level and flags, and one entry per
// locale it has names in.
struct TKurzdatenProdukt {
    std::string Kennung;
    std::string KennungDaten; // the record whose data the product uses
    std::string Schutzstufe;  // German protection level, "2 (A)" with its hazard groups
    bool KindergesVerschluss = false;
    bool TastbGefahrenhinweis = false;
    std::map<std::string, TKurzdatenLand, std::less<>> LandDict;

    // The locale's entry, or nullptr.
    const TKurzdatenLand* EintragFinden(std::string_view ALand) const;
};

} // namespace productdata
