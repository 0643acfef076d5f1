#include "documents/labels/PackageSize.h"

#include "core/CaseInsensitive.h"
#include "core/NumberStyle.h"
#include "documents/points/QuantityUnit.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace documents {

namespace {

struct GroessenEinheit {
    std::string_view name;
    double faktor; // to litres or kilograms
    bool masse;
};
constexpr GroessenEinheit kGroessenEinheiten[] = {
    {"ml", 0.001, false}, {"l", 1.0, false}, {"g", 0.001, true}, {"kg", 1.0, true}};

constexpr std::string_view kSizeDigits = "0123456789";
constexpr std::string_view kSizeMarks = ".,";

const GroessenEinheit* groessenEinheitVon(std::string_view text)
{
    text = trimBlanks(text);
    for (const GroessenEinheit& e : kGroessenEinheiten) {
        if (core::equalsIgnoringCase(text, e.name))
            return &e;
    }
    return nullptr;
}

// The unit of the same kind a thousand times smaller (l: ml, kg: g); nullptr for the smallest.
const GroessenEinheit* kleinereEinheit(const GroessenEinheit& einheit)
{
    for (const GroessenEinheit& e : kGroessenEinheiten) {
        if (e.masse == einheit.masse && e.faktor * 1000 == einheit.faktor)
            return &e;
    }
    return nullptr;
}

// The decimal reading of a number that reads as a digit group, written so that it does not.
std::string alsDezimalzahl(std::string_view ganz, char marke, std::string_view bruch,
                           const GroessenEinheit& einheit)
{
    const std::string_view gekuerzt = bruch.substr(0, bruch.find_last_not_of('0') + 1);
    if (gekuerzt.empty())
        return std::string(ganz) + " " + std::string(einheit.name);
    if (gekuerzt.size() < bruch.size())
        return std::string(ganz) + marke + std::string(gekuerzt) + " " + std::string(einheit.name);
    if (const GroessenEinheit* kleiner = kleinereEinheit(einheit))
        return std::string(ganz) + std::string(bruch) + " " + std::string(kleiner->name);
    return std::string(ganz) + marke + std::string(bruch) + "0 " + std::string(einheit.name);
}

} // namespace

core::Result<std::optional<Packungsmenge>> readPackageSize(std::string_view text)
{
    text = trimBlanks(text);
    const bool negativ = text.starts_with('-');
    const std::string_view ohneVorzeichen = negativ ? text.substr(1) : text;
    const std::size_t zahlEnde =
        std::min(ohneVorzeichen.find_first_not_of("0123456789.,"), ohneVorzeichen.size());
    const std::string_view zahl = ohneVorzeichen.substr(0, zahlEnde);
    const GroessenEinheit* einheit = groessenEinheitVon(ohneVorzeichen.substr(zahlEnde));
    // A text without a number or without a unit of these is a description, not an amount.
    if (einheit == nullptr || zahl.find_first_of(kSizeDigits) == std::string_view::npos)
        return std::optional<Packungsmenge>{};

    const std::string gezeigt = "the package size \"" + std::string(text) + "\"";
    const std::size_t marke = zahl.find_first_of(kSizeMarks);
    if (marke != std::string_view::npos && zahl.find_first_of(kSizeMarks, marke + 1) != zahl.npos)
        return core::Error{gezeigt + " has more than one mark in its number: a package size is "
                                     "written without digit groups, with one point or comma "
                                     "for its decimals (\"2500 l\", \"2,5 l\")"};
    std::string punktZahl(zahl);
    if (marke != std::string_view::npos) {
        const std::string_view ganz = zahl.substr(0, marke);
        const std::string_view bruch = zahl.substr(marke + 1);
        if (ganz.empty() || bruch.empty())
            return core::Error{gezeigt + " needs digits on both sides of its decimal mark (\"0,5 " +
                               std::string(einheit->name) + "\")"};
        if (core::readsAsDigitGroup(ganz, bruch))
            return core::Error{gezeigt + " is ambiguous: \"" + std::string(zahl) +
                               "\" groups digits in one locale and marks decimals in another; "
                               "write \"" + std::string(ganz) + std::string(bruch) + " " +
                               std::string(einheit->name) + "\" or \"" +
                               alsDezimalzahl(ganz, zahl[marke], bruch, *einheit) + "\""};
        punktZahl[marke] = '.';
    }
    double wert = 0.0;
    const auto [ende, fehler] =
        std::from_chars(punktZahl.data(), punktZahl.data() + punktZahl.size(), wert);
    if (fehler != std::errc() || ende != punktZahl.data() + punktZahl.size())
        return core::Error{gezeigt + " is no number a package holds"};
    if (negativ || wert <= 0.0)
        return core::Error{gezeigt + " gives no amount above zero; no package holds that"};
    return std::optional<Packungsmenge>{Packungsmenge{wert * einheit->faktor, einheit->masse}};
}

std::string unambiguousPackageSize(std::string_view number, std::string_view unit)
{
    number = trimBlanks(number);
    unit = trimBlanks(unit);
    const std::string asItStands =
        unit.empty() ? std::string(number) : std::string(number) + " " + std::string(unit);
    const std::size_t marke = number.find_first_of(kSizeMarks);
    const GroessenEinheit* einheit = groessenEinheitVon(unit);
    if (einheit == nullptr || marke == std::string_view::npos ||
        number.find_first_not_of(kSizeDigits) != marke ||
        number.find_first_not_of(kSizeDigits, marke + 1) != std::string_view::npos)
        return asItStands;
    const std::string_view ganz = number.substr(0, marke);
    const std::string_view bruch = number.substr(marke + 1);
    if (!core::readsAsDigitGroup(ganz, bruch))
        return asItStands;
    // The unit keeps the letters it was given; a smaller one takes the reader's.
    const std::string dezimal = alsDezimalzahl(ganz, number[marke], bruch, *einheit);
    return dezimal.ends_with(" " + std::string(einheit->name))
               ? dezimal.substr(0, dezimal.size() - einheit->name.size()) + std::string(unit)
               : dezimal;
}

} // namespace documents
