#pragma once

#include <cstdint>
#include <string_view>

namespace sds {

class TSdbOutput;

// Which kind asks for the UFI line.
enum class UfiRegel : std::uint8_t {
    standard, // spIdentifikation
    weit,     // spIdentifikation1: also EU 2015 group sheets for Great Britain from 20 Feb 2022
};

// What decides whether a sheet shows the unique formula identifier.
struct UfiLage {
    char sdbTyp = '\0';               // the sheet's format code
    std::string_view ufiSdb;          // setting UfiSdb: "g", "c", "e" suppress, "G", "C", "E" force
    bool magicU = false;              // Magic letter "u"
    std::string_view erstesHauptland; // first entry of IsoLaenderKurz; empty without one
    bool bearbeitetAb20220220 = false; // record edited on or after 20 February 2022
};

// Whether the UFI line is printed. Only UFI formats have one; a suppressing letter of UfiSdb
// wins over a forcing one, and either wins over Magic "u" and the format's own rule.
bool ufiZeileGilt(const UfiLage& ALage, UfiRegel ARegel);

// The UFI line of the sheet's record ("UFI:" and the record's Ufi) when ufiZeileGilt holds.
void ufiZeileDrucken(TSdbOutput& ASdb, UfiRegel ARegel);

} // namespace sds
