#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Twelve month names, January first, UTF-8.
using MonthNames = std::array<std::string, 12>;

// The ICU locale for a locale code of the locale table ("de_AT" for 0x0C07);
// empty for 0 and for codes the table does not use.
std::string_view icuLocaleForLcid(std::int16_t lcid);

// The abbreviated month names (Gregorian, format form) of the language of a
// locale code, as ICU has them ("Jan", "Feb", ... for 0x0409). Nothing for a
// code without an ICU locale (0 among them), so the caller can fall back to
// month numbers instead of printing empty names.
std::optional<MonthNames> abbreviatedMonthNames(std::int16_t lcid);

} // namespace core
