#include "core/LanguageNames.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace core {

namespace {

icu::Locale icuLocale(std::string_view isoLocale)
{
    std::string name(isoLocale);
    for (char& c : name) {
        if (c == '-')
            c = '_';
    }
    return icu::Locale(name.c_str());
}

} // namespace

std::string languageName(std::string_view isoLocale, std::string_view inLocale)
{
    icu::UnicodeString name;
    icuLocale(isoLocale).getDisplayLanguage(icuLocale(inLocale), name);
    std::string text;
    name.toUTF8String(text);
    // Without a name ICU answers the code itself.
    if (text.empty() || text == isoLocale.substr(0, isoLocale.find('-')))
        return std::string(isoLocale);
    return text;
}

} // namespace core
