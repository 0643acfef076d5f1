#pragma once

#include <string>
#include <string_view>

namespace core {

// The name of the language of an ISO locale ("en-GB") in the language of another ("it-IT":
// "inglese"), by the CLDR names; the locale's own code when no name is known.
std::string languageName(std::string_view isoLocale, std::string_view inLocale);

} // namespace core
