#pragma once

#include "core/StringArray.h"

#include <string>
#include <string_view>

namespace productdata {
class TKundenStammdaten;
}

namespace desktop {

// What one line of a sales order hands to its label: the material whose record the label is
// made from, the print locales (the first one loads the record) and the order data the label
// prints.
struct LabelOrder {
    std::string Materialnr;
    core::StringArray Locales;
    std::string Zusatztext;
    std::string Gebindegroesse;
    std::string Charge;
    std::string Mhd;
    std::string Auftragsnr;
    std::string Kundenreferenz;
    bool OhneUn = false;
};

// A comma-separated locale list as its parts, blanks around them removed and empty ones
// dropped; at most 999 parts.
core::StringArray localesAufteilen(std::string_view text);

// Writes the order's label fields into a product record and switches their evaluation on, so
// the next label made from the record prints them.
void EtikettFelderSetzen(const LabelOrder& order, productdata::TKundenStammdaten& data);

} // namespace desktop
