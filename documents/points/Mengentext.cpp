#include "documents/points/Mengentext.h"

#include <charconv>
#include <cstdio>

namespace documents {

std::string mengeAlsText(double menge, char dezimaltrenner)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.15g", menge);
    std::string text = puffer;
    for (char& c : text) {
        if (c == '.')
            c = dezimaltrenner;
    }
    return text;
}

std::optional<double> mengeAusText(std::string_view text)
{
    std::string zahl(text);
    for (char& c : zahl) {
        if (c == ',')
            c = '.';
    }
    double menge = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), menge);
    if (zahl.empty() || fehler != std::errc{} || ende != zahl.data() + zahl.size())
        return std::nullopt;
    return menge;
}

} // namespace documents
