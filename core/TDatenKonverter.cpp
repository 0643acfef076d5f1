#include "core/TDatenKonverter.h"

#include "core/NumberStyle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace core {

namespace {

struct IntervalPrefixes {
    TIntervallTyp typ;
    const char* kleiner;
    const char* groesser;
};

constexpr IntervalPrefixes kIntervallPraefixe[] = {
    {TIntervallTyp::itNixInkl, "< ", "> "},
    {TIntervallTyp::itMinInkl, "< ", ">= "},
    {TIntervallTyp::itMaxInkl, "<= ", "> "},
    {TIntervallTyp::itMinMaxInkl, "<= ", ">= "},
};

constexpr std::string_view kZahlZeichen = "0123456789 +-.,Ee";

bool onlyCharactersFrom(std::string_view text, std::string_view erlaubt)
{
    return text.find_first_not_of(erlaubt) == std::string_view::npos;
}

std::string_view withoutEdgeSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads a number whose decimal separator is `dezimal` and that has no
// thousands separators: blanks around it, a sign, digits, decimals and an
// exponent in either case are accepted, as a number field of the host would.
std::optional<double> zahlLesen(std::string_view text, char dezimal)
{
    text = withoutEdgeSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string normiert;
    bool ziffer = false;
    bool dezimalGesehen = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ziffer = true;
            normiert += c;
        } else if (c == dezimal && !dezimalGesehen) {
            dezimalGesehen = true;
            normiert += '.';
        } else {
            break;
        }
    }
    if (!ziffer)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        normiert += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            normiert += text[i++];
        const std::size_t exponentStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            normiert += text[i++];
        if (i == exponentStart || i != text.size())
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(normiert.data(), normiert.data() + normiert.size(), value);
    if (error != std::errc() || end != normiert.data() + normiert.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::string entferne(std::string_view text, char character)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != character)
            out += c;
    }
    return out;
}

// Fixed notation with at most `stellen` significant digits, trailing zeros dropped.
std::string festMitStellen(double value, int stellen)
{
    const double betrag = std::fabs(value);
    int vorkomma = betrag < 1 ? 1 : static_cast<int>(std::floor(std::log10(betrag))) + 1;
    int decimals = std::max(0, stellen - vorkomma);
    if (betrag > 0 && betrag < 1)
        decimals = std::min(stellen - static_cast<int>(std::floor(std::log10(betrag))) - 1, 340);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace

TDatenKonverter::TDatenKonverter(HostNumberFormat host)
    : m_host(std::move(host)),
      m_dezimaltrenner(m_host.dezimaltrenner),
      m_tausendertrenner(tausendertrennerNeben(std::string(1, m_host.tausendertrenner),
                                               m_dezimaltrenner))
{
    SetIntervallTyp(TIntervallTyp::itMinMaxInkl);
}

void TDatenKonverter::TrennerSetzen(const DruckKonventionen& konventionen)
{
    m_dezimaltrenner = konventionen.dezimaltrenner;
    m_tausendertrenner = tausendertrennerNeben(konventionen.tausendertrenner, m_dezimaltrenner);
    m_groupFromDigits = konventionen.groupFromDigits;
    m_temperaturart = konventionen.temperaturart;
    m_dateFormat = konventionen.dateFormat;
    m_monatsnamen = konventionen.monatsnamen;
    m_showMonthNames = konventionen.showMonthNames;
}

void TDatenKonverter::SetIntervallTyp(TIntervallTyp typ)
{
    m_intervallTyp = typ;
    const IntervalPrefixes& prefixes = kIntervallPraefixe[static_cast<std::size_t>(typ)];
    m_smaller = prefixes.kleiner;
    m_larger = prefixes.groesser;
}

std::optional<double> TDatenKonverter::readHost(std::string_view text) const
{
    return zahlLesen(text, m_host.dezimaltrenner);
}

std::string TDatenKonverter::integerGrouped(double value) const
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(value));
    const std::string ziffern = buffer;
    return (value < 0 && ziffern != "0" ? "-" : "") + digitsGrouped(ziffern);
}

std::string TDatenKonverter::digitsGrouped(std::string_view digits) const
{
    std::string out;
    const bool gruppiert = gruppieren(m_tausendertrenner, digits.size(), m_groupFromDigits);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (gruppiert && i > 0 && (digits.size() - i) % 3 == 0)
            out += m_tausendertrenner;
        out += digits[i];
    }
    return out;
}

std::string TDatenKonverter::groupedNumber(std::string_view hostNumber) const
{
    std::string_view rest = hostNumber;
    const bool negative = rest.starts_with('-');
    if (negative)
        rest.remove_prefix(1);
    const auto decimalSign = rest.find(m_host.dezimaltrenner);
    const std::string_view whole = rest.substr(0, decimalSign);
    const std::string_view decimals =
        decimalSign == std::string_view::npos ? std::string_view() : rest.substr(decimalSign + 1);
    const auto digitsOnly = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !digitsOnly(whole) || !digitsOnly(decimals) ||
        (decimalSign != std::string_view::npos && decimals.empty()))
        return std::string(hostNumber);
    std::string out = (negative ? "-" : "") + digitsGrouped(whole);
    if (decimalSign != std::string_view::npos)
        out += m_dezimaltrenner + std::string(decimals);
    return out;
}

std::string TDatenKonverter::hostZahl(double value, bool festKomma) const
{
    const double betrag = std::fabs(value);
    std::string text;
    if (betrag != 0 && (betrag >= 1e15 || betrag < 1e-5)) {
        if (festKomma) {
            char buffer[400];
            std::snprintf(buffer, sizeof buffer, "%.13f", value);
            text = buffer;
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.')
                text.pop_back();
        } else {
            // Exponent form as the host writes it: 1.5E-6, 1E20.
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.14E", value);
            std::string s = buffer;
            const auto e = s.find('E');
            std::string mantisse = s.substr(0, e);
            mantisse.erase(mantisse.find_last_not_of('0') + 1);
            if (mantisse.back() == '.')
                mantisse.pop_back();
            text = mantisse + "E" + std::to_string(std::atoi(s.c_str() + e + 1));
        }
    } else {
        text = festMitStellen(value, 15);
    }
    for (char& c : text) {
        if (c == '.') {
            c = m_host.dezimaltrenner;
            break;
        }
    }
    return text;
}

std::string TDatenKonverter::printForm(std::string text) const
{
    std::replace(text.begin(), text.end(), m_host.dezimaltrenner, m_dezimaltrenner);
    return text;
}

std::string TDatenKonverter::ZahlTextFormatieren(std::string_view text) const
{
    if (!onlyCharactersFrom(text, kZahlZeichen))
        return std::string(text);
    if (text.find('E') != std::string_view::npos)
        return formatExponentText(text);

    std::string roh(text);
    // Raw data write decimals with a full stop as often as with the host's
    // separator: a single "." in a number without the host decimal separator
    // is its decimal point, not a thousands separator ("1.5" is one and a half).
    if (m_host.dezimaltrenner != '.' && roh.find(m_host.dezimaltrenner) == std::string::npos &&
        std::count(roh.begin(), roh.end(), '.') == 1)
        roh[roh.find('.')] = m_host.dezimaltrenner;

    const std::string bereinigt = entferne(roh, m_host.tausendertrenner);
    const auto value = readHost(bereinigt);
    if (!value)
        throw EKlammerException("not a number: " + bereinigt);
    if (std::fabs(*value) < 9.0e15 && *value == std::trunc(*value)) {
        const std::string ziffern = std::to_string(static_cast<long long>(*value));
        if (bereinigt.size() == ziffern.size())
            return integerGrouped(*value);
    }
    return printForm(bereinigt);
}

std::string TDatenKonverter::formatExponentText(std::string_view text) const
{
    const auto e = text.find('E');
    std::string_view exponentText = withoutEdgeSpaces(text.substr(e + 1));
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    long exponent = 0;
    const auto [end, error] =
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (exponentText.empty() || error != std::errc() ||
        end != exponentText.data() + exponentText.size())
        throw EKlammerException("exponent is not an integer: " + std::string(text));

    std::string mantisseText(text.substr(0, e));
    std::replace(mantisseText.begin(), mantisseText.end(), ',', '.');
    const auto mantisse = zahlLesen(mantisseText, '.');
    if (!mantisse)
        throw EKlammerException("mantissa is not a number: " + std::string(text));

    // Normalise the magnitude into [1, 10) and keep the sign; zero stays zero.
    double betrag = std::fabs(*mantisse);
    if (betrag == 0)
        return formatExponentNumber(hostZahl(0, false), 0);
    while (betrag < 1) {
        betrag *= 10;
        --exponent;
    }
    while (betrag >= 10) {
        betrag /= 10;
        ++exponent;
    }
    return formatExponentNumber(hostZahl(*mantisse < 0 ? -betrag : betrag, false), exponent);
}

std::string TDatenKonverter::formatExponentNumber(const std::string& mantisse, long exponent) const
{
    std::string m = mantisse;
    std::replace(m.begin(), m.end(), ',', '.');
    if (exponent < -4 || exponent > 9) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%s%02ld", exponent < 0 ? "-" : "",
                      exponent < 0 ? -exponent : exponent);
        return m + "E" + digits;
    }
    const double wert = zahlLesen(m, '.').value_or(0);
    if (exponent == 0) {
        const std::string bereinigt = entferne(mantisse, m_host.tausendertrenner);
        if (wert == std::trunc(wert) &&
            bereinigt.size() == std::to_string(static_cast<long long>(wert)).size())
            return integerGrouped(wert);
        return printForm(bereinigt);
    }
    double v = wert;
    if (exponent > 0) {
        for (long i = 0; i < exponent; ++i)
            v *= 10;
        if (std::fabs(v - std::round(v)) < 1e-8)
            return integerGrouped(std::round(v));
        return printForm(hostZahl(v, false));
    }
    for (long i = 0; i < -exponent; ++i)
        v /= 10;
    return printForm(hostZahl(v, false));
}

std::string TDatenKonverter::BereichTextFormatieren(std::string_view text) const
{
    if (!onlyCharactersFrom(text, "0123456789 +-.,Ee_"))
        return std::string(text);
    const auto trenner = text.find('_');
    if (trenner == std::string_view::npos)
        throw EKlammerException("Fehlerhafter Klammerausdruck (_ nicht gefunden): {dec2 " +
                                std::string(text) + "}");
    try {
        return ZahlTextFormatieren(text.substr(0, trenner)) + " - " +
               ZahlTextFormatieren(text.substr(trenner + 1));
    } catch (const EKlammerException&) {
        throw EKlammerException("Fehlerhafter Klammerausdruck: {dec2 " + std::string(text) + "}");
    }
}

std::string TDatenKonverter::BereichText(std::string_view min, std::string_view max,
                                         std::string_view einheit) const
{
    const std::string suffix = einheit.empty() ? std::string() : " " + std::string(einheit);
    if (min.empty() && max.empty())
        return {};
    if (min.empty())
        return m_smaller + std::string(max) + suffix;
    if (max.empty())
        return m_larger + std::string(min) + suffix;
    if (min == max)
        return std::string(min) + suffix;
    return std::string(min) + " - " + std::string(max) + suffix;
}

TDatenKonverter& DatenKonverter()
{
    static TDatenKonverter shared;
    return shared;
}

} // namespace core
