#pragma once

#include <string>
#include <string_view>

namespace core {
class ILocaleRes;
}

namespace documents {

// The words after "kg": "net" and "gross".
inline constexpr int kPhraseNetto = 965;
inline constexpr int kPhraseBrutto = 982;

// The unit in which ADR/RID 1.1.3.6.3 measures the quantity of a product carried: the nominal
// capacity in litres for liquids (and the water capacity of the receptacle for compressed and
// adsorbed gases and chemicals under pressure), the net mass in kilograms for solids, explosives
// and liquefied, refrigerated or dissolved gases, the gross mass for articles such as aerosols.
enum class QuantityUnit {
    Litres,
    KilogramsNet,
    KilogramsGross,
    Unknown, // the transport data do not tell liquid from solid
};

// The text without the white space at its ends.
std::string_view trimBlanks(std::string_view text);

// The unit of a product from its ADR class ("2", "3", "5.1"), its classification code ("2F",
// "F1") and its limited quantity ("1 L", "5 kg", "0").
QuantityUnit quantityUnitOf(std::string_view klasse, std::string_view klassifizierungscode,
                            std::string_view begrenzteMenge);

// The unit as printed after a quantity: "l", "kg net", "kg gross" in the catalogue's
// language; "l / kg" when it is unknown.
std::string quantityUnitText(QuantityUnit unit, const core::ILocaleRes* catalogue);

} // namespace documents
