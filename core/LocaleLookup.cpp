#include "core/LocaleLookup.h"

#include "core/Logging.h"

#include <cassert>
#include <string>

namespace core {

namespace {

constexpr std::string_view kDefaultLocale = "en-GB";

const RLocaleInfo& defaultRow()
{
    const RLocaleInfo* row = findLocaleInfo(kDefaultLocale);
    assert(row != nullptr && "the locale table has the default row");
    return *row;
}

// The first row in the search order that the predicate accepts, or nullptr.
template <class Accepts> const RLocaleInfo* firstInSearchOrder(Accepts accepts)
{
    for (std::string_view locale : localeSearchOrder()) {
        const RLocaleInfo* row = findLocaleInfo(locale);
        assert(row != nullptr && "the search order names rows of the table");
        if (accepts(*row))
            return row;
    }
    return nullptr;
}

// The exact row, else the substitute the predicate finds (only asked when
// `searchable`), else the default row; a substitution is logged, naming the
// settings the substitute serves ("Spracheinstellungen", "Ländereinstellungen").
template <class Accepts>
const RLocaleInfo& resolve(std::string_view isoLocale, bool searchable, Accepts accepts,
                           std::string_view settings)
{
    if (const RLocaleInfo* exact = findLocaleInfo(isoLocale))
        return *exact;
    std::string message = "ISO-Locale " + std::string(isoLocale) + " unbekannt. ";
    const RLocaleInfo* substitute = searchable ? firstInSearchOrder(accepts) : nullptr;
    if (substitute != nullptr) {
        message += "TX8 verwendet stattdessen " + std::string(substitute->Locale) + " für " +
                   std::string(settings) + ".";
    }
    logEntry(TMessageId::msgVerbose, message);
    return substitute != nullptr ? *substitute : defaultRow();
}

} // namespace

std::string_view countryPart(std::string_view locale)
{
    const std::size_t split = locale.find_first_of("-_");
    if (split == std::string_view::npos)
        return {};
    const std::string_view rest = locale.substr(split + 1);
    if (rest.find_first_of("-_") != std::string_view::npos)
        return {};
    return rest;
}

const RLocaleInfo& localeInfoForLanguage(std::string_view isoLocale)
{
    const std::string_view language = isoLocale.substr(0, 2);
    return resolve(
        isoLocale, isoLocale.size() >= 2,
        [language](const RLocaleInfo& row) { return row.Locale.starts_with(language); },
        "Spracheinstellungen");
}

const RLocaleInfo& localeInfoForCountry(std::string_view isoLocale)
{
    const std::string_view country = countryPart(isoLocale);
    return resolve(
        isoLocale, country.size() >= 2,
        [country](const RLocaleInfo& row) { return countryPart(row.Locale) == country; },
        "Ländereinstellungen");
}

} // namespace core
