#pragma once

#include <string_view>

namespace sds {

// Format sets of section 1, as codes for TSdbOutput::FormatIn.
inline constexpr std::string_view kEuStil = "0235grtu";
inline constexpr std::string_view kEuStilMitUkraine = "0235grtuU";
// The formats that number their subsections "1.1", "1.2", ...
inline constexpr std::string_view kNummeriert = "0235Ugrt";

} // namespace sds
