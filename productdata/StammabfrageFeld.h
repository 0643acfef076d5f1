#pragma once

#include "productdata/TStammabfrageArt.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace productdata {

// Which kinds of product search show a field.
enum class FeldTeilnahme : std::uint8_t { Immer, NurSuche, NurListe };

// Where a field's column label comes from.
enum class FeldBeschriftung : std::uint8_t { Keine, Phrase, Kennung };

// One field of the product search's result grid: a column of the names table.
struct StammabfrageFeld {
    std::string_view name;
    FeldBeschriftung beschriftung;
    int phrase;        // phrase number of the label when beschriftung is Phrase
    bool sichtbar;     // hidden fields are read but get no column
    int anzeigeBreite; // characters; 0 for the grid's default
    FeldTeilnahme teilnahme;
};

// Every field of the search in declared order.
std::span<const StammabfrageFeld> stammabfrageFelder();

// The fields that take part in a kind, in the search dialog's column order: in the search kinds
// the key fields are moved, one after the other, to the position their name has in `sortierung`,
// as a grid moves a column (a name missing there goes to the front); the list kinds keep the
// declared order.
std::vector<const StammabfrageFeld*> felderInSpaltenfolge(TStammabfrageArt art,
                                                          std::span<const std::string> sortierung);

} // namespace productdata
