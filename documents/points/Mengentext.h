#pragma once

#include "core/Result.h"
#include "documents/points/QuantityUnit.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class TDatenKonverter;
}

namespace documents {

// A quantity as the calculator's cells hold it: the shortest form with up to 15 significant
// digits, never with an exponent, with the given decimal mark and no digit groups, so that it
// reads back as typed; 0 without a sign. Where that form would read as a digit group
// elsewhere ("1,125"), a fourth decimal makes it one amount everywhere ("1,1250").
std::string mengeAlsText(double menge, char dezimaltrenner);
// A quantity as the points list prints it: the same form with the converter's decimal mark
// and its whole part grouped as the print locale groups numbers ("1 000,5" in French).
std::string quantityText(double menge, const core::TDatenKonverter& konverter);

// How a locale writes a quantity: its decimal mark and the mark between digit groups (UTF-8;
// a blank of any width where the locale groups with a space).
struct Zahlschreibweise {
    std::string locale;
    char dezimaltrenner = ',';
    std::string tausendertrenner = ".";
};
// The writing of numbers in a print locale ("de-DE": "1.000,5"; "en-GB": "1,000.5";
// "fr-FR": "1 000,5").
Zahlschreibweise zahlschreibweiseVon(std::string_view isoLocale);

// A typed quantity: the number and the unit written after it (empty when none).
struct Mengenangabe {
    double menge = 0;
    std::string einheit;
};
// The two ways to write a quantity that reads as a thousand times itself in other locales: the
// locale's decimal mark its only mark, one to three digits before it and three after it
// ("1,000" in German, "1.000" in English, where other locales group digits with that mark).
// They are its digits without the mark ("1000") and its decimals as no locale groups digits
// ("1,0"; "1,1250" for "1,125"), each with the unit typed after it. Nothing for any other text.
std::optional<std::array<std::string, 2>>
unambiguousQuantities(std::string_view text, const Zahlschreibweise& schreibweise);

// Reads a quantity as the locale writes it: digit groups only where the locale puts them and
// then of three digits each, one decimal mark. A text the locale would not write, such as
// "1.5" in German or "1,5" in English, is refused rather than read as a number a thousand
// times larger or smaller, and so is one it writes that other locales read a thousand times
// larger (unambiguousQuantities: "1,000" in German), naming both ways to write it. Digits
// grouped the locale's own way ("1.000" and "1.250,5" in German) are read. The error says what
// is wrong, without a line number.
core::Result<Mengenangabe> mengeLesen(std::string_view text, const Zahlschreibweise& schreibweise);

// Whether a unit typed after a quantity is the one the product is counted in ("l" for litres,
// "kg" for either mass, letters in any case, "net"/"gross" after "kg" as the catalogue or
// English words them); an empty unit always is. The error names the product's unit.
core::Status einheitPruefen(std::string_view einheit, QuantityUnit unit,
                            const core::ILocaleRes* catalogue);

} // namespace documents
