#pragma once

#include "productdata/TKundenStammdaten.h"

#include <array>
#include <string>
#include <string_view>

namespace documents {

// One mandatory or prohibition sign of the operating instructions and the safety information
// sheet: the field ("J": shown) of the product record and of the instruction table that switches
// it on, and its grey picture; the coloured picture lies kFarbVersatz above it.
struct Sicherheitszeichen {
    std::string_view feld;
    std::string productdata::TKundenStammdaten::*stammdaten;
    int bild;
    bool gebot; // mandatory sign; else a prohibition sign
};

inline constexpr int kFarbVersatz = 500;

// In drawing order: the five mandatory signs, then the six prohibition signs.
inline constexpr std::array<Sicherheitszeichen, 11> kSicherheitszeichen{{
    {"GebotFilter", &productdata::TKundenStammdaten::GebotFilter, 20009, true},
    {"GebotHandschuh", &productdata::TKundenStammdaten::GebotHandschuh, 20011, true},
    {"GebotBrille", &productdata::TKundenStammdaten::GebotBrille, 20008, true},
    {"GebotStiefel", &productdata::TKundenStammdaten::GebotStiefel, 20010, true},
    {"GebotWaschen", &productdata::TKundenStammdaten::GebotWaschen, 20012, true},
    {"VerbotRauchen", &productdata::TKundenStammdaten::VerbotRauchen, 20015, false},
    {"VerbotZuendquelle", &productdata::TKundenStammdaten::VerbotZuendquelle, 20016, false},
    {"VerbotLebensmittel", &productdata::TKundenStammdaten::VerbotLebensmittel, 20017, false},
    {"VerbotTrinken", &productdata::TKundenStammdaten::VerbotTrinken, 20019, false},
    {"VerbotLoeschen", &productdata::TKundenStammdaten::VerbotLoeschen, 20020, false},
    {"VerbotNaehe", &productdata::TKundenStammdaten::VerbotNaehe, 20018, false},
}};

} // namespace documents
