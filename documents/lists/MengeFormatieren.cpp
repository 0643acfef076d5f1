#include "documents/lists/MengeFormatieren.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace documents {

namespace {

// Rounds to whole hundredths of the larger unit, halves to the even neighbour.
double umrechnen(double x, double teiler)
{
    return std::nearbyint(x / (teiler / 100)) / 100;
}

constexpr std::array<std::string_view, 3> kKubikzentimeter = {"cc", "ccm", "cm\xC2\xB3"};

// Up to 15 significant digits, trailing zeros dropped, whatever the C locale says.
std::string numberText(double value, char decimalSeparator)
{
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string number(buffer, end);
    std::ranges::replace(number, '.', decimalSeparator);
    return number;
}

} // namespace

std::string MengeFormatieren(std::string_view einheit, double x, char dezimaltrenner)
{
    double wert = x;
    std::string_view neueEinheit = einheit;
    if (x >= 1000) {
        if (einheit == "g") {
            if (x >= 1000000) {
                wert = umrechnen(x, 1000000);
                neueEinheit = "t";
            } else {
                wert = umrechnen(x, 1000);
                neueEinheit = "kg";
            }
        } else if (einheit == "ml") {
            wert = umrechnen(x, 1000);
            neueEinheit = "l";
        } else if (x >= 1000000 && std::ranges::find(kKubikzentimeter, einheit) !=
                                       kKubikzentimeter.end()) {
            wert = umrechnen(x, 1000000);
            neueEinheit = "m\xC2\xB3";
        }
    }
    const std::string zahl = numberText(wert, dezimaltrenner);
    return neueEinheit.empty() ? zahl : zahl + " " + std::string(neueEinheit);
}

std::string stockUnit(std::string_view unit)
{
    std::string tidy;
    bool blank = false;
    for (const char c : unit) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = true;
            continue;
        }
        if (blank && !tidy.empty())
            tidy += ' ';
        blank = false;
        tidy += c;
    }
    return tidy;
}

std::string stockText(double count, double size, std::string_view unit, char decimalSeparator)
{
    const std::string tidyUnit = stockUnit(unit);
    return numberText(count, decimalSeparator) + " \u00D7 " + numberText(size, decimalSeparator) +
           (tidyUnit.empty() ? "" : " " + tidyUnit);
}

} // namespace documents
