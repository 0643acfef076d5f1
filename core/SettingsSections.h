#pragma once

#include <string_view>

namespace core {

// The sections of "Taviro.ini".
inline constexpr std::string_view kTaviroOptions = "Taviro Options";
inline constexpr std::string_view kTaviroLogin = "Taviro Login";
inline constexpr std::string_view kTaviroSystem = "Taviro System";
inline constexpr std::string_view kTaviroLabelText = "Taviro Label Text";
inline constexpr std::string_view kTaviroLabelPackageSize = "Taviro Label Package Size";

} // namespace core
