#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace productdata {

// The labelling facts of one product in one locale, as list documents print them.
struct TKurzdatenLand {
    std::string LandSprache;  // the locale code
    std::string Einstufungen; // GHS classification in short form
    std::string Signalwort;
    std::string Symbole; // pictogram codes separated by one blank
    std::string HSaetze; // hazard statement codes separated by ", "
    std::string PSaetze; // precautionary statement codes separated by ", "
    // "locale=name" per name of the product, sorted without regard to case, each once.
    std::vector<std::string> Namen;

    // Adds "locale=name" at its sorted place unless it is there already (in any case).
    void AddName(std::string_view locale, std::string_view name);
    // The first name under the locale key (compared without regard to case); empty for none.
    std::string Name(std::string_view locale) const;
};

} // namespace productdata
