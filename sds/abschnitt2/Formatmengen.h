#pragma once

#include <string_view>

namespace sds {

// Format codes of the sheets laid out after the EU regulation, for TSdbOutput::FormatIn.
inline constexpr std::string_view kEuStil = "0235grtu";
// The same with the Ukrainian format.
inline constexpr std::string_view kEuStilMitUkraine = "0235Ugrtu";

} // namespace sds
