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

// The unit words a limited quantity is written with: Latin in lower case, as ADR writes them
// once folded, and Cyrillic as the Russian tables write them ("1 л", "5 кг").
struct MengenEinheit {
    std::string_view wort;
    QuantityUnit einheit;
};
constexpr MengenEinheit kMengenEinheiten[] = {
    {"l", QuantityUnit::Litres},
    {"ml", QuantityUnit::Litres},
    {"kg", QuantityUnit::KilogramsNet},
    {"g", QuantityUnit::KilogramsNet},
    {"\u043B", QuantityUnit::Litres},             // л
    {"\u043C\u043B", QuantityUnit::Litres},       // мл
    {"\u041B", QuantityUnit::Litres},             // Л
    {"\u043A\u0433", QuantityUnit::KilogramsNet}, // кг
    {"\u0433", QuantityUnit::KilogramsNet},       // г
};

// The unit a limited quantity is given in: litres or millilitres for liquids, kilograms or
// grams for solids; nothing for "0" or no entry. Digits, blanks and signs around the word are
// left out; letters beyond ASCII are kept as they are.
QuantityUnit ausBegrenzterMenge(std::string_view menge)
{
    std::string einheit;
    for (const char c : trimBlanks(menge)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80)
            einheit += c;
        else if (std::isalpha(byte))
            einheit += static_cast<char>(std::tolower(byte));
    }
    const auto* treffer = std::find_if(std::begin(kMengenEinheiten), std::end(kMengenEinheiten),
                                       [&](const MengenEinheit& e) { return e.wort == einheit; });
    return treffer != std::end(kMengenEinheiten) ? treffer->einheit : QuantityUnit::Unknown;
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
