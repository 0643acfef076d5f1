#pragma once

#include "productdata/TStammabfrageArt.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace productdata {

// Which kinds of product search show a field.
enum class FieldUse : std::uint8_t { Immer, SearchOnly, ListOnly };

// Where a field's column label comes from.
enum class FieldCaption : std::uint8_t { Keine, Phrase, Kennung };

// One field of the product search's result grid: a column of the names table.
struct MasterQueryField {
    std::string_view name;
    FieldCaption beschriftung;
    int phrase;        // phrase number of the label when beschriftung is Phrase
    bool sichtbar;     // hidden fields are read but get no column
    int anzeigeBreite; // characters; 0 for the grid's default
    FieldUse teilnahme;
};

// Every field of the search in declared order.
std::span<const MasterQueryField> masterQueryFields();

// The fields that take part in a kind, in the search dialog's column order: in the search kinds
// the key fields are moved, one after the other, to the position their name has in `sorting`,
// as a grid moves a column (a name missing there goes to the front); the list kinds keep the
// declared order.
std::vector<const MasterQueryField*> fieldsInColumnOrder(TStammabfrageArt art,
                                                          std::span<const std::string> sorting);

} // namespace productdata
