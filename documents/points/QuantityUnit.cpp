#include "documents/points/QuantityUnit.h"

#include "core/ILocaleRes.h"

#include <algorithm>
#include <cctype>

namespace documents {

namespace {

// Class 2 by the first digit of its classification code.
struct GasGruppe {
    char ziffer;
    QuantityUnit einheit;
};
constexpr GasGruppe kGasGruppen[] = {
    {'1', QuantityUnit::Litres},         // compressed gas: water capacity
    {'2', QuantityUnit::KilogramsNet},   // liquefied gas
    {'3', QuantityUnit::KilogramsNet},   // refrigerated liquefied gas
    {'4', QuantityUnit::KilogramsNet},   // dissolved gas
    {'5', QuantityUnit::KilogramsGross}, // aerosols
    {'6', QuantityUnit::KilogramsGross}, // small receptacles containing gas
    {'7', QuantityUnit::KilogramsGross}, // articles containing gas under pressure
    {'8', QuantityUnit::Litres},         // chemicals under pressure: water capacity
    {'9', QuantityUnit::Litres},         // adsorbed gas: water capacity
};

// The unit a limited quantity is given in: litres or millilitres for liquids, kilograms or
// grams for solids; nothing for "0" or no entry.
QuantityUnit ausBegrenzterMenge(std::string_view menge)
{
    std::string einheit;
    for (const char c : trimBlanks(menge)) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            einheit += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (einheit == "l" || einheit == "ml")
        return QuantityUnit::Litres;
    if (einheit == "kg" || einheit == "g")
        return QuantityUnit::KilogramsNet;
    return QuantityUnit::Unknown;
}

} // namespace

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

QuantityUnit quantityUnitOf(std::string_view klasse, std::string_view klassifizierungscode,
                            std::string_view begrenzteMenge)
{
    klasse = trimBlanks(klasse);
    klassifizierungscode = trimBlanks(klassifizierungscode);
    if (klasse == "2") {
        const char ziffer = klassifizierungscode.empty() ? '\0' : klassifizierungscode.front();
        const auto* gruppe = std::find_if(std::begin(kGasGruppen), std::end(kGasGruppen),
                                          [&](const GasGruppe& g) { return g.ziffer == ziffer; });
        return gruppe != std::end(kGasGruppen) ? gruppe->einheit : QuantityUnit::KilogramsNet;
    }
    if (klasse == "1" || klasse.starts_with("1."))
        return QuantityUnit::KilogramsNet;
    if (klasse == "3")
        return QuantityUnit::Litres;
    return ausBegrenzterMenge(begrenzteMenge);
}

std::string quantityUnitText(QuantityUnit unit, const core::ILocaleRes* catalogue)
{
    switch (unit) {
    case QuantityUnit::Litres:
        return "l";
    case QuantityUnit::KilogramsNet:
        return "kg " + core::phraseOf(catalogue, kPhraseNetto);
    case QuantityUnit::KilogramsGross:
        return "kg " + core::phraseOf(catalogue, kPhraseBrutto);
    case QuantityUnit::Unknown:
        return "l / kg";
    }
    return {};
}

} // namespace documents
