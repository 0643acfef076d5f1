#pragma once

#include "sds/SdbDrucker.h"

#include <span>
#include <string>
#include <string_view>

namespace sds::eastasia {

// The kinds the Korean sheet prints itself, each under its fixed letter: a kind missing from
// the sheet leaves a gap in the lettering rather than moving the later letters up.
std::span<const SdbDruckerEintrag> koreanDrucker();

} // namespace sds::eastasia
