#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace core {
class IniSettings;
}

namespace documents {

class TOutputInstructionsEtikett;

// What a package volume class asks of a label: the most labels on one sheet and the minimum
// edge of a GHS pictogram square in millimetres (0: none). The classes follow the minimum
// label and pictogram dimensions by package capacity of the CLP regulation.
struct Gebindevolumenklasse {
    int maxSeitenProBlatt = 999;
    int ghsSymbolgroesseMm = 0;
};

// The class of a package of v litres at most; v <= 0 means no class.
Gebindevolumenklasse gebindevolumenKlasse(double v);

// Up to this volume (litres) a label uses the reduced labelling of small packages.
inline constexpr double kKleingebindeLiter = 0.125;

// One entry of the options dialog's volume list: its text and the litres it hands the label.
struct GebindevolumenEintrag {
    std::string_view text;
    double liter;
};
std::span<const GebindevolumenEintrag> gebindevolumenListe();

// The list entry a package-size text selects ("5 L", "250 ml"), or nothing when the text has
// no number followed by the unit "l" or "ml" (any letter case). The number is read with the
// given decimal separator; a number the separator does not fit changes nothing.
std::optional<int> gebindevolumenAusGroesse(std::string_view groesse, char dezimaltrenner);

// Hands the label the volume class of the package size kept for its product, when that size
// names litres or millilitres (read with the given decimal separator); otherwise the label's
// class stays. Answers whether the class was set.
bool gebindevolumenAusEinstellungen(TOutputInstructionsEtikett& etikett,
                                    core::IniSettings& settings, char dezimaltrenner);

} // namespace documents
