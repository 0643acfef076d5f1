#pragma once

#include <string_view>

namespace sds {

// The marking flag that selects the pictograms and statements printed in section 2.
inline constexpr std::string_view kKennzAbschnitt2 = "KennzAbschnitt2";

} // namespace sds
