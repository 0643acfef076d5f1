#pragma once

#include <chrono>
#include <string_view>

namespace documents {

// What decides whether the EU label prints the UFI line.
struct UfiFrage {
    std::string_view ufiLabel; // setting "UfiLabel": letters g, c, e forbid, G, C, E ask
    std::string_view magic;    // setting "Magic": the letter ü asks always
    char sdbTyp = '\0';
    std::string_view ersteLand; // the product's first own country
    std::chrono::year_month_day bearbeitet;
};

// Whether the label carries a UFI line. A forbidding letter wins over an asking one; without
// either, the EU 2020 formats carry it, and the 2015 formats for Great Britain from the edit
// date 20 February 2022 on. Letters are compared case-sensitively.
bool ufiZeileDrucken(const UfiFrage& frage);

} // namespace documents
