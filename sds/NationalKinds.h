#pragma once

#include "sds/TSdbPar.h"

#include <string_view>

namespace sds {

// The paragraph kinds that section 15 holds for one entry of a product's
// country list (IsoLaender), in print order. mainCountry: the entry is one of
// the sheet's own countries (IsoLaenderKurz); some countries print more for
// them. sdbTyp is the record's format code (the USA format "A" leaves out the
// hazard rating paragraph). Codes compare exactly, two upper-case letters
// plus "EU"; a code without national paragraphs gives none.
TSdbPars nationalKinds(std::string_view isoCode, bool mainCountry, char sdbTyp);

} // namespace sds
