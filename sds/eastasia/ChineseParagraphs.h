#pragma once

#include "sds/SdbDrucker.h"

#include <span>

namespace sds::eastasia {

// The kinds the Chinese sheet words its own way: section 2 opens with the emergency overview
// (紧急情况概述) that GB/T 16483 puts before the GHS classification.
std::span<const SdbDruckerEintrag> chineseDrucker();

} // namespace sds::eastasia
