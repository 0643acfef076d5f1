#pragma once

#include <string_view>

namespace sds {

// Format codes of the sheets laid out after the EU regulation, for TSdbOutput::FormatIn.
inline constexpr std::string_view kEuStil = "0235grtu";
// The same with the Ukrainian format.
inline constexpr std::string_view kEuStilMitUkraine = "0235Ugrtu";

// The marking flag that selects the pictograms and statements of section 2.
inline constexpr std::string_view kKennzAbschnitt2 = "KennzAbschnitt2";

} // namespace sds
