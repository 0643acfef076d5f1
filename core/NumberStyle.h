#pragma once

#include <string>
#include <string_view>

namespace core {

// How a print locale writes the numbers of a document: its decimal sign and the separator
// between digit groups of whole numbers, as readers of that language expect them.
struct NumberStyle {
    char dezimaltrenner = ',';
    std::string tausendertrenner; // UTF-8: ".", ",", "'" or a no-break space
    // The fewest digits a whole number has before it is grouped: 5 where the locale's own
    // rules write four-digit numbers whole ("1013 hPa", "10 000 hPa").
    int groupFromDigits = 4;
};

// The number style of a print locale by its language family (with the few countries that
// write numbers otherwise than their language), given the decimal sign the locale table
// holds for it. A locale the families do not know keeps the table's decimal sign. The group
// separator never equals the decimal sign: where it would, a no-break space groups instead.
NumberStyle numberStyle(std::string_view isoLocale, char tableDecimalSeparator);

// The group separator to print beside `dezimaltrenner`: `wanted`, or when that is empty the
// classic partner ("." beside a decimal comma, "," beside a decimal point), or a no-break space
// when it is the decimal sign itself.
std::string tausendertrennerNeben(std::string_view wanted, char dezimaltrenner);

// Whether a whole number of `ziffern` digits is grouped with `tausendertrenner` in a locale
// that groups from `groupFromDigits` digits on. A full stop or comma groups only from five
// digits on in every locale: "1.429" or "5,800" would be read as a decimal number somewhere,
// so four-digit numbers stand ungrouped.
bool gruppieren(std::string_view tausendertrenner, std::size_t ziffern, int groupFromDigits);

// Whether a number written as the digits `whole`, one mark and the digits `fraction` reads as a
// thousand times itself somewhere: one to three digits without a leading zero and exactly three
// after the mark are a digit group where the locale groups by that mark and decimals where it
// marks them ("1.000" is a thousand in German and one in English). "0,500", "1234,567" and
// "1,50" read one way only. Every reader of typed amounts refuses such a number.
bool readsAsDigitGroup(std::string_view whole, std::string_view fraction);

} // namespace core
