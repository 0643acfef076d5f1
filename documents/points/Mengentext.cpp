#include "documents/points/Mengentext.h"

#include "core/ILocaleRes.h"
#include "core/LocaleLookup.h"
#include "core/NumberStyle.h"
#include "core/TDatenKonverter.h"
#include "platform/text/MessageValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace documents {

namespace {

constexpr std::string_view kLeerzeichen[] = {" ", "\u00A0", "\u202F"};

bool istLeerzeichen(std::string_view text)
{
    for (std::string_view blank : kLeerzeichen) {
        if (text == blank)
            return true;
    }
    return false;
}

// The length of the group mark at `pos` of `text`, 0 when none stands there. A locale that
// groups with a blank accepts the ordinary, the no-break and the narrow no-break space.
std::size_t gruppenzeichen(std::string_view text, std::size_t pos, const std::string& trenner)
{
    const std::string_view rest = text.substr(pos);
    if (istLeerzeichen(trenner)) {
        for (std::string_view blank : kLeerzeichen) {
            if (rest.starts_with(blank))
                return blank.size();
        }
        return 0;
    }
    return !trenner.empty() && rest.starts_with(trenner) ? trenner.size() : 0;
}

std::string inKleinbuchstaben(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string beispiel(const Zahlschreibweise& s)
{
    const std::string gruppe = istLeerzeichen(s.tausendertrenner) ? " " : s.tausendertrenner;
    return "1" + gruppe + "000" + s.dezimaltrenner + "5";
}

bool nurZiffern(std::string_view text)
{
    return std::ranges::all_of(text,
                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A typed quantity, blanks trimmed, split after its last digit: the number and the unit.
struct ZahlUndEinheit {
    std::string_view zahl;
    std::string_view einheit;
};
ZahlUndEinheit zerlegen(std::string_view text)
{
    std::size_t ende = text.size();
    while (ende > 0 && !std::isdigit(static_cast<unsigned char>(text[ende - 1])))
        --ende;
    return {text.substr(0, ende), trimBlanks(text.substr(ende))};
}

// The decimals of a number written so that they never read as a digit group: without trailing
// zeros, but at least one, and never exactly three ("1,0", "1,5", "1,1250").
std::string eindeutigeDezimalen(std::string_view bruch)
{
    const std::string_view gekuerzt = bruch.substr(0, bruch.find_last_not_of('0') + 1);
    if (gekuerzt.empty())
        return "0";
    return gekuerzt.size() == 3 ? std::string(gekuerzt) + "0" : std::string(gekuerzt);
}

// The shortest form of a quantity, as mengeAlsText describes it, before it is made unambiguous.
std::string kuerzesteForm(double menge, char dezimaltrenner)
{
    if (!std::isfinite(menge))
        return std::to_string(menge);
    // The 15 significant digits of "%.14e", written out without an exponent, which no locale
    // writes and the reader refuses: 1e-07 is "0.0000001", 1e+15 "1000000000000000".
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.14e", std::fabs(menge));
    const std::string_view wissenschaftlich(puffer);
    const std::size_t e = wissenschaftlich.find('e');
    std::string ziffern =
        std::string(1, puffer[0]) + std::string(wissenschaftlich.substr(2, e - 2));
    int exponent = 0;
    const std::string_view hoch = wissenschaftlich.substr(e + 1);
    std::from_chars(hoch.data() + (hoch.front() == '+' ? 1 : 0), hoch.data() + hoch.size(),
                    exponent);
    ziffern.erase(std::max<std::size_t>(1, ziffern.find_last_not_of('0') + 1));
    if (ziffern == "0")
        return "0"; // -0 too
    std::string ganz;
    std::string bruch;
    if (exponent >= 0) {
        const auto stellen = static_cast<std::size_t>(exponent) + 1;
        ganz = ziffern.substr(0, std::min(stellen, ziffern.size()));
        ganz.append(stellen - ganz.size(), '0');
        bruch = ziffern.size() > stellen ? ziffern.substr(stellen) : std::string();
    } else {
        ganz = "0";
        bruch = std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
    }
    std::string text = (menge < 0 ? "-" : "") + ganz;
    if (!bruch.empty())
        text += dezimaltrenner + bruch;
    return text;
}

} // namespace

std::string mengeAlsText(double menge, char dezimaltrenner)
{
    std::string text = kuerzesteForm(menge, dezimaltrenner);
    // "1,125" reads as 1125 where the mark groups digits, and the reader refuses it: the cell
    // writes "1,1250".
    const std::string_view ziffern = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    const std::size_t marke = ziffern.find(dezimaltrenner);
    if (marke != std::string_view::npos &&
        core::readsAsDigitGroup(ziffern.substr(0, marke), ziffern.substr(marke + 1)))
        text += '0';
    return text;
}

std::string quantityText(double menge, const core::TDatenKonverter& konverter)
{
    return konverter.groupedNumber(kuerzesteForm(menge, konverter.host().dezimaltrenner));
}

Zahlschreibweise zahlschreibweiseVon(std::string_view isoLocale)
{
    const std::string_view tabelle = core::localeInfoForCountry(isoLocale).DecimalSep;
    const core::NumberStyle stil =
        core::numberStyle(isoLocale, tabelle.empty() ? ',' : tabelle.front());
    return {std::string(isoLocale), stil.dezimaltrenner,
            core::tausendertrennerNeben(stil.tausendertrenner, stil.dezimaltrenner)};
}

std::optional<std::array<std::string, 2>> unambiguousQuantities(std::string_view text,
                                                                const Zahlschreibweise& s)
{
    const auto [zahl, einheit] = zerlegen(trimBlanks(text));
    std::string_view ziffern = zahl;
    std::string vorzeichen;
    if (!ziffern.empty() && (ziffern.front() == '-' || ziffern.front() == '+')) {
        vorzeichen = ziffern.front();
        ziffern.remove_prefix(1);
    }
    const std::size_t marke = ziffern.find(s.dezimaltrenner);
    if (marke == std::string_view::npos)
        return std::nullopt;
    const std::string_view ganz = ziffern.substr(0, marke);
    const std::string_view bruch = ziffern.substr(marke + 1);
    if (!nurZiffern(ganz) || !nurZiffern(bruch) || !core::readsAsDigitGroup(ganz, bruch))
        return std::nullopt;
    const std::string nachher =
        einheit.empty() ? std::string() : " " + platform::cutForMessage(einheit);
    return std::array<std::string, 2>{vorzeichen + std::string(ganz) + std::string(bruch) + nachher,
                                      vorzeichen + std::string(ganz) + s.dezimaltrenner +
                                          eindeutigeDezimalen(bruch) + nachher};
}

core::Result<Mengenangabe> mengeLesen(std::string_view text, const Zahlschreibweise& s)
{
    text = trimBlanks(text);
    const auto gezeigt = [&] { return "\"" + platform::cutForMessage(text) + "\""; };
    const auto nichtSo = [&] {
        return core::Error{gezeigt() + " is no quantity as " + s.locale +
                           " writes it (for example " + beispiel(s) + ")"};
    };
    // The number runs to its last digit; what follows is the unit.
    const auto [zahl, getippteEinheit] = zerlegen(text);
    if (zahl.empty())
        return core::Error{gezeigt() + ": the quantity is no number"};
    if (const auto eindeutig = unambiguousQuantities(text, s))
        return core::Error{gezeigt() + " is ambiguous: " + s.locale + " reads \"" +
                           s.dezimaltrenner +
                           "\" as its decimal mark, other locales as a mark "
                           "between digit groups; write \"" +
                           (*eindeutig)[0] + "\" or \"" + (*eindeutig)[1] + "\""};
    std::string einheit(getippteEinheit);

    std::string gelesen;            // in the host form: digits, '-' and '.'
    std::size_t gruppenziffern = 0; // digits since the last group mark
    bool gruppiert = false;
    bool nachkomma = false;
    std::size_t i = 0;
    if (zahl.front() == '-' || zahl.front() == '+') {
        gelesen += zahl.front() == '-' ? "-" : "";
        ++i;
    }
    const std::size_t ersteZiffer = i;
    while (i < zahl.size()) {
        const char c = zahl[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            gelesen += c;
            ++gruppenziffern;
            ++i;
            continue;
        }
        if (c == s.dezimaltrenner && !nachkomma) {
            if (i == ersteZiffer || (gruppiert && gruppenziffern != 3))
                return nichtSo();
            gelesen += '.';
            nachkomma = true;
            ++i;
            continue;
        }
        if (const std::size_t laenge = gruppenzeichen(zahl, i, s.tausendertrenner);
            laenge > 0 && !nachkomma) {
            // A group mark follows one to three digits, or three after the last mark. No
            // locale groups after a leading zero: "0,500" is a half where the comma marks
            // decimals, never 500.
            if (gruppenziffern == 0 || gruppenziffern > 3 || (gruppiert && gruppenziffern != 3) ||
                (!gruppiert && zahl[ersteZiffer] == '0'))
                return nichtSo();
            gruppiert = true;
            gruppenziffern = 0;
            i += laenge;
            continue;
        }
        return nichtSo();
    }
    if (gruppiert && !nachkomma && gruppenziffern != 3)
        return nichtSo();
    double menge = 0;
    const auto [zeiger, fehler] =
        std::from_chars(gelesen.data(), gelesen.data() + gelesen.size(), menge);
    if (fehler != std::errc{} || zeiger != gelesen.data() + gelesen.size())
        return nichtSo();
    // "-0" is no negative quantity: it is kept and printed as 0.
    if (menge == 0)
        menge = 0;
    return Mengenangabe{menge, std::move(einheit)};
}

core::Status einheitPruefen(std::string_view einheit, QuantityUnit unit,
                            const core::ILocaleRes* catalogue)
{
    einheit = trimBlanks(einheit);
    if (einheit.empty())
        return {};
    const std::string getippt = inKleinbuchstaben(einheit);
    std::string wort = getippt.substr(0, getippt.find(' '));
    std::string zusatz(trimBlanks(std::string_view(getippt).substr(wort.size())));
    const auto zusatzPasst = [&](int phrase, std::string_view englisch) {
        if (zusatz.empty() || zusatz == englisch)
            return true;
        return catalogue != nullptr && zusatz == inKleinbuchstaben(catalogue->LoadString(phrase));
    };
    bool passt = false;
    switch (unit) {
    case QuantityUnit::Litres:
        passt = wort == "l" && zusatz.empty();
        break;
    case QuantityUnit::KilogramsNet:
        passt = wort == "kg" && zusatzPasst(kPhraseNetto, "net");
        break;
    case QuantityUnit::KilogramsGross:
        passt = wort == "kg" && zusatzPasst(kPhraseBrutto, "gross");
        break;
    case QuantityUnit::Unknown:
        passt = (wort == "l" || wort == "kg") && (wort == "kg" || zusatz.empty());
        break;
    }
    if (passt)
        return {};
    return core::Error{"the unit \"" + platform::cutForMessage(einheit) +
                       "\" is not the one the product is counted in (" +
                       quantityUnitText(unit, catalogue) + ")"};
}

} // namespace documents
