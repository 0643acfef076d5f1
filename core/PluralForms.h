#pragma once

#include <string>
#include <string_view>

namespace core {

// The plural category ("zero", "one", "two", "few", "many" or "other") the language of an ISO
// locale ("pl-PL") puts a number in, by the CLDR rules: Polish says "1 punkt", "3 punkty",
// "500 punktów", "0,5 punktu". A number is written with a full stop before its decimals
// ("2.5", "1000"). "other" for a locale the rules do not know or a text that is no number.
std::string pluralCategory(std::string_view isoLocale, std::string_view number);

// The word of a category from a forms text "one=Punkt|few=Punkty|many=Punktów|other=Punktu";
// a category the text does not name takes `one` for "one" and the text's "other", else
// `other`, for the rest. An empty forms text leaves the choice between `one` and `other`.
std::string pluralForm(std::string_view forms, std::string_view category, std::string_view one,
                       std::string_view other);

} // namespace core
