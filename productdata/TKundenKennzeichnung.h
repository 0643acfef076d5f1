#pragma once

#include <cstdint>
#include <string>

namespace productdata {

// One labelling element of a product in one locale: a GHS pictogram, hazard statement or
// precautionary statement.
struct TKundenKennzeichnung {
    std::int32_t LfdNummer = 0;
    std::string Name; // the element's code, such as "H225" or "GHS02"
    std::string Text; // its wording
    char Kategorie = '\0';
    bool AusRohstoff = false;
    bool SdbAbschnitt2 = false;
    bool SdbAbschnitt16 = false;
    bool EuBesKennzeichnung = false;
    bool EuEtikettKleinVerbr = false;
    bool EuEtikettKleinGew = false;
};

// Orders two elements by LfdNummer: negative, zero or positive as the first number is smaller,
// equal or greater. Computed in 64 bits, so no pair of numbers overflows.
int KennzeichnungVergleichen(const TKundenKennzeichnung& a, const TKundenKennzeichnung& b);

} // namespace productdata
