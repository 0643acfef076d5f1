#include "documents/lists/MengeFormatieren.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>

namespace documents {

namespace {

// Rounds to whole hundredths of the larger unit, halves to the even neighbour.
double umrechnen(double x, double teiler)
{
    return std::nearbyint(x / (teiler / 100)) / 100;
}

constexpr std::array<std::string_view, 3> kKubikzentimeter = {"cc", "ccm", "cm\xC2\xB3"};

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
    // Up to 15 significant digits, trailing zeros dropped, whatever the C locale says.
    char puffer[32];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 15).ptr;
    std::string zahl(puffer, ende);
    std::ranges::replace(zahl, '.', dezimaltrenner);
    return zahl + " " + std::string(neueEinheit);
}

} // namespace documents
