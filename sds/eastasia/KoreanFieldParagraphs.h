#pragma once

#include "sds/SdbDrucker.h"

#include <span>

namespace sds::eastasia {

// The Korean kinds of one plain shape: an optional chapter, a lettered section heading, up to
// three record fields with their labels in one column, and a gap.
std::span<const SdbDruckerEintrag> koreanFeldDrucker();

} // namespace sds::eastasia
