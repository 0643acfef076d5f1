#pragma once

#include "core/PhraseRangeError.h"
#include "core/ServiceSlot.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Phrase catalogue and locale conventions of one locale. The conventions
// (GetOffset to GetTemperatureUnit) answer for any locale they are given, with
// a fallback for locales the table lacks; the rest belongs to the object's own
// locale. Texts handed out as views live at least as long as the object.
class ILocaleRes {
public:
    virtual ~ILocaleRes() = default;

    // Language column × 1000 of the locale (language fallback).
    virtual int GetOffset(std::string_view AIsoLocale) const = 0;
    // Country codes for the safety data sheet, as stored (country fallback).
    virtual std::string_view GetSdbLaender(std::string_view AIsoLocale) const = 0;
    // Date order: "T" day, "M" month, "J" year with separators (country fallback).
    virtual std::string_view GetDateFormat(std::string_view AIsoLocale) const = 0;
    // One character, UTF-8 (country fallback).
    virtual std::string_view GetDecimalSeparator(std::string_view AIsoLocale) const = 0;
    // Locale code for month names, 0 for none (language fallback).
    virtual std::int16_t GetLCID(std::string_view AIsoLocale) const = 0;
    // One character, UTF-8, possibly a no-break space (country fallback).
    virtual std::string_view GetThousandSeparator(std::string_view AIsoLocale) const = 0;
    // 'C' or 'F' (country fallback).
    virtual char GetTemperatureUnit(std::string_view AIsoLocale) const = 0;

    // The object's locale exactly as given to SetLocale.
    virtual std::string GetLocale() const = 0;
    // Selects the language column and the product-number labels of the locale.
    virtual void SetLocale(std::string_view locale) = 0;
    // The text of phrase i (0 to 1354) in the object's language column; the
    // empty text when that column has none (no other column is asked).
    // Throws PhraseRangeError for a phrase number outside 0..1354.
    virtual std::string_view LoadString(int i) const = 0;
    // Short and long label of the product number, taken at SetLocale.
    virtual std::string LoadStringKennung() const = 0;
    virtual std::string LoadStringKennungLang() const = 0;
};

// The catalogue of the screen language; empty until the front end sets it.
ServiceSlot<ILocaleRes>& LocaleRes();

// Phrase `number` of the screen language's catalogue; empty while no catalogue is set.
std::string programmPhrase(int number);
// Phrase `number` of a catalogue; empty without one.
std::string phraseOf(const ILocaleRes* catalogue, int number);

} // namespace core
