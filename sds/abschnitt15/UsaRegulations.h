#pragma once

#include "sds/SdbDrucker.h"

#include <span>

namespace sds {

// The paragraphs of section 15 for the USA: the federal regulations (the short form for the USA
// as a further country, the full one for the USA as an own country) and the state regulations,
// each a table in pieces or a plain text, and the hazard rating block with the NFPA 704 diamond
// and the HMIS bars.
std::span<const SdbDruckerEintrag> usaRegulationPrinters();

} // namespace sds
