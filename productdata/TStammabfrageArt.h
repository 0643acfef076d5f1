#pragma once

#include <cstdint>
#include <string_view>

namespace productdata {

// What the product search looks for: a search term in one field (aaName to aaKennungExakt) or
// every row of the names table in one of three orders (the list kinds).
enum class TStammabfrageArt : std::uint8_t {
    aaName,            // term anywhere in the product name, any case of the letters
    aaKennung,         // term anywhere in the product id, any case of the letters
    aaCasNummer,       // CAS number like the term as typed (% and _ are wildcards)
    aaUnNummer,        // UN number equal to the term, when the term is a whole number
    aaKennungExakt,    // product id equal to the term
    aaListeKennung,    // all rows by id and locale
    aaListeBearbeitet, // all rows by locale, revision date and id
    aaListeLand,       // all rows by locale and id
};

// The index a list kind orders the names table by ("Kennung;IsoLocale"); empty for the search
// kinds, which order by the module's Sortierung.
std::string_view listIndex(TStammabfrageArt art);

inline bool isListKind(TStammabfrageArt art)
{
    return !listIndex(art).empty();
}

} // namespace productdata
