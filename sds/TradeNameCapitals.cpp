#include "sds/TradeNameCapitals.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace sds {

std::string grossbuchstaben(std::string_view AText, std::string_view AIsoLocale)
{
    UErrorCode fehler = U_ZERO_ERROR;
    const icu::Locale sprache = icu::Locale::forLanguageTag(AIsoLocale, fehler);
    std::string ergebnis;
    icu::UnicodeString::fromUTF8(AText)
        .toUpper(U_SUCCESS(fehler) ? sprache : icu::Locale::getRoot())
        .toUTF8String(ergebnis);
    return ergebnis;
}

std::string lateinischGross(std::string_view AText)
{
    std::string text(AText);
    for (char& zeichen : text) {
        // UTF-8 lead and continuation bytes lie above 0x7F: only the letters a to z change.
        if (zeichen >= 'a' && zeichen <= 'z')
            zeichen = static_cast<char>(zeichen - 'a' + 'A');
    }
    return text;
}

} // namespace sds
