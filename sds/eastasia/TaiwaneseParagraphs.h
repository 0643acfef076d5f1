#pragma once

#include "sds/SdbDrucker.h"

#include <span>

namespace sds::eastasia {

// The kinds the Taiwanese sheet words its own way: the composition with synonyms and
// hazardous ingredients, the first aider's self-protection, the unsuitable extinguishing media,
// the specific fire-fighting methods and the general hygiene measures. Where the record holds
// no data for a heading the Taiwanese format asks for, the line says "No data available".
std::span<const SdbDruckerEintrag> taiwaneseDrucker();

} // namespace sds::eastasia
