#pragma once

#include <string>
#include <string_view>

// The trade name in capitals, as the setting TradeNameUppercase prints it.
namespace sds {

// Capitals by the rules of the record's language (a Turkish "i" becomes a dotted capital):
// the sheets of every format but the Russian and Korean ones.
std::string grossbuchstaben(std::string_view AText, std::string_view AIsoLocale);

// The letters a to z as capitals and every other character, Cyrillic, Hangul and accented
// letters included, as it is: the Russian and Korean sheets print the trade name so.
std::string lateinischGross(std::string_view AText);

} // namespace sds
