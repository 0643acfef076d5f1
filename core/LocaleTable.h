#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace core {

// One row of the locale table: the conventions of one ISO locale.
struct RLocaleInfo {
    std::string_view Locale;      // language and country joined by "-"; the key
    int Offset;                   // language column × 1000
    std::string_view SdbLaender;  // country codes for the safety data sheet, as stored
    std::string_view DecimalSep;  // one character, UTF-8
    std::string_view ThousandSep; // one character, UTF-8 (may be a no-break space)
    char TempType;                // 'C' or 'F'
    std::string_view DateType;    // "T" day, "M" month, "J" year with their separators
    std::int16_t LCID;            // locale code for month names; 0 for none
};

// The 82 rows in their fixed order.
std::span<const RLocaleInfo> localeTable();

// The order in which the language and country fallbacks try the rows; it is
// not the table order and names every row once.
std::span<const std::string_view> localeSearchOrder();

// The row whose key is exactly the locale (case-sensitive), or nullptr.
const RLocaleInfo* findLocaleInfo(std::string_view locale);

} // namespace core
