#include "core/PluralForms.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <memory>

namespace core {

std::string pluralCategory(std::string_view isoLocale, std::string_view number)
{
    std::string name(isoLocale);
    for (char& c : name) {
        if (c == '-')
            c = '_';
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(name.c_str());
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status) || rules == nullptr)
        return "other";
    // Selected on the number as formatted from its decimal text, never on a binary double.
    const icu::number::FormattedNumber formatted =
        icu::number::NumberFormatter::withLocale(locale).formatDecimal(
            icu::StringPiece(number.data(), static_cast<std::int32_t>(number.size())), status);
    if (U_FAILURE(status))
        return "other";
    const icu::UnicodeString keyword = rules->select(formatted, status);
    if (U_FAILURE(status))
        return "other";
    std::string category;
    keyword.toUTF8String(category);
    return category;
}

std::string pluralForm(std::string_view forms, std::string_view category, std::string_view one,
                       std::string_view other)
{
    std::string_view formsOther;
    while (!forms.empty()) {
        const auto bar = forms.find('|');
        const std::string_view entry = forms.substr(0, bar);
        forms = bar == std::string_view::npos ? std::string_view() : forms.substr(bar + 1);
        const auto equals = entry.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = entry.substr(0, equals);
        const std::string_view word = entry.substr(equals + 1);
        if (key == category)
            return std::string(word);
        if (key == "other")
            formsOther = word;
    }
    if (category == "one")
        return std::string(one);
    return std::string(formsOther.empty() ? other : formsOther);
}

} // namespace core
