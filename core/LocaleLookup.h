#pragma once

#include "core/LocaleTable.h"

#include <string_view>

namespace core {

// The row that answers a locale's language settings (offset, locale code): the
// row with exactly that key; else the first row in the search order whose key
// starts with the same two characters; else "en-GB". Never fails. A
// substitution is reported as a verbose message through the installed logging.
const RLocaleInfo& localeInfoForLanguage(std::string_view isoLocale);

// The row that answers a locale's country settings (separators, units, date
// order, sheet countries): as localeInfoForLanguage, but a substitute must have
// the same country part (see countryPart).
const RLocaleInfo& localeInfoForCountry(std::string_view isoLocale);

// The second part of a locale that splits at "-" or "_" into exactly two
// parts ("de_AT" gives "AT"); otherwise empty.
std::string_view countryPart(std::string_view locale);

} // namespace core
