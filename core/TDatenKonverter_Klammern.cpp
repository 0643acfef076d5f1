#include "core/TDatenKonverter.h"

#include "core/Logging.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace core {

namespace {

enum class Schluessel { Dec, Dec2, Temp, Temp2, Date, Str, Keiner };

struct KeyWord {
    std::string_view wort;
    Schluessel schluessel;
};

constexpr KeyWord kSchluesselWoerter[] = {
    {"dec ", Schluessel::Dec},     {"dec2 ", Schluessel::Dec2}, {"temp ", Schluessel::Temp},
    {"temp2 ", Schluessel::Temp2}, {"date ", Schluessel::Date}, {"str ", Schluessel::Str},
};

bool startsWithIgnoringCase(std::string_view text, std::string_view wort)
{
    if (text.size() < wort.size())
        return false;
    for (std::size_t i = 0; i < wort.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != wort[i])
            return false;
    }
    return true;
}

// Shown in place of a value that spells infinity or not-a-number: such a text is no
// quantity, and printing it with a unit would pass it off as one.
constexpr std::string_view kKeinWert = "###";

std::string_view ohneLeerzeichen(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "inf", "-Infinity", "nan" and the like, as a number reader of the C library takes them.
bool nenntUnendlich(std::string_view text)
{
    text = ohneLeerzeichen(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    for (std::string_view wort : {"inf", "infinity", "nan"}) {
        if (text.size() == wort.size() && startsWithIgnoringCase(text, wort))
            return true;
    }
    return false;
}

// Sign, digits with at most one decimal separator, and an exponent: the form of a number,
// whether or not its value fits a double.
bool hatZahlform(std::string_view text, char dezimal)
{
    text = ohneLeerzeichen(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool ziffer = false;
    bool dezimalGesehen = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ziffer = true;
        else if (text[i] == dezimal && !dezimalGesehen)
            dezimalGesehen = true;
        else
            return false;
    }
    if (!ziffer)
        return false;
    if (i == text.size())
        return true;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    return i < text.size() &&
           text.substr(i).find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

// A numeric expression whose value cannot be shown: a number beyond the range of a
// double (or whose Fahrenheit value is), or a text that spells infinity or NaN. Such a
// value prints as its text, or as the marker for infinity and NaN, and the expression
// is reported; the conversion would otherwise print "inf" or "nan".
std::optional<std::string> TDatenKonverter::valueOutside(std::string_view content,
                                                           bool temperatur) const
{
    bool ausserhalb = false;
    bool infinite = false;
    for (std::size_t start = 0; start <= content.size();) {
        const std::size_t trenner = std::min(content.find('_', start), content.size());
        const std::string_view teil = content.substr(start, trenner - start);
        const std::optional<double> value = readHost(teil);
        infinite = infinite || nenntUnendlich(teil);
        ausserhalb = ausserhalb || (!value && hatZahlform(teil, m_host.dezimaltrenner)) ||
                     (value && temperatur && !std::isfinite(*value * 9 / 5 + 32));
        start = trenner + 1;
    }
    if (!ausserhalb && !infinite)
        return std::nullopt;
    return infinite ? std::string(kKeinWert) : std::string(content);
}

std::string TDatenKonverter::FormatParameters(std::string_view text) const
{
    if (text.find('{') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto klammer = text.find('{', pos);
        if (klammer == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, klammer - pos));
        pos = klammer;
        bracketExpression(text, pos, out);
    }
    return out;
}

// Expands the expression at text[pos] == '{' and moves pos behind it.
void TDatenKonverter::bracketExpression(std::string_view text, std::size_t& pos,
                                      std::string& out) const
{
    const std::string_view rest = text.substr(pos + 1);
    Schluessel schluessel = Schluessel::Keiner;
    std::size_t wordLength = 0;
    for (const KeyWord& kandidat : kSchluesselWoerter) {
        if (startsWithIgnoringCase(rest, kandidat.wort)) {
            schluessel = kandidat.schluessel;
            wordLength = kandidat.wort.size();
            break;
        }
    }
    if (schluessel == Schluessel::Keiner) {
        out += '{';
        ++pos;
        return;
    }

    const std::size_t contentStart = pos + 1 + wordLength;
    const std::size_t zu = text.find('}', contentStart);
    const std::size_t inhaltEnde = zu == std::string_view::npos ? text.size() : zu;
    const std::string_view content = text.substr(contentStart, inhaltEnde - contentStart);
    const std::size_t danach = zu == std::string_view::npos ? text.size() : zu + 1;

    // temp, temp2 and date need their closing brace; without it only the
    // opening brace and the keyword are dropped.
    auto withoutEnd = [&] { pos = contentStart; };

    const bool zahl = schluessel == Schluessel::Dec || schluessel == Schluessel::Dec2 ||
                      schluessel == Schluessel::Temp || schluessel == Schluessel::Temp2;
    const bool temperatur = schluessel == Schluessel::Temp || schluessel == Schluessel::Temp2;
    if (zahl && (zu != std::string_view::npos || !temperatur)) {
        if (const std::optional<std::string> replacement = valueOutside(content, temperatur)) {
            logEntry(TMessageId::msgStop, "Wert ausserhalb des Zahlenbereichs: " +
                                              std::string(text.substr(pos, danach - pos)));
            out += *replacement;
            pos = danach;
            return;
        }
    }

    switch (schluessel) {
    case Schluessel::Dec:
    case Schluessel::Dec2: {
        const bool bereich = schluessel == Schluessel::Dec2;
        try {
            out += bereich ? BereichTextFormatieren(content) : ZahlTextFormatieren(content);
        } catch (const EKlammerException&) {
            logEntry(TMessageId::msgStop, std::string("Fehlerhafter Klammerausdruck: {") +
                                              (bereich ? "dec2 " : "dec ") + std::string(content) +
                                              "}");
            out += content;
        }
        pos = danach;
        return;
    }
    case Schluessel::Temp: {
        if (zu == std::string_view::npos)
            return withoutEnd();
        if (const auto celsius = readHost(content))
            out += oneTemperatureText(*celsius);
        else
            out += BereichText(content, content, m_gradCelsius);
        pos = danach;
        return;
    }
    case Schluessel::Temp2: {
        const auto trenner = content.find('_');
        if (zu == std::string_view::npos || trenner == std::string_view::npos)
            return withoutEnd();
        const std::string_view a = content.substr(0, trenner);
        const std::string_view b = content.substr(trenner + 1);
        const auto minimum = readHost(a);
        const auto maximum = readHost(b);
        if (minimum && maximum)
            out += TemperaturBereichFormatieren(minimum, maximum);
        else if (minimum)
            out += oneTemperatureText(*minimum);
        else
            out += BereichText(a, b, m_gradCelsius);
        pos = danach;
        return;
    }
    case Schluessel::Date: {
        if (zu == std::string_view::npos)
            return withoutEnd();
        if (const auto date = readHostDate(content))
            out += DatumFormatieren(*date);
        else
            out += content;
        pos = danach;
        return;
    }
    case Schluessel::Str: {
        for (char c : content) {
            if (c >= '0' && c <= '9')
                out += m_stringParams[static_cast<std::size_t>(c - '0')];
            else
                out += c;
        }
        pos = danach;
        return;
    }
    case Schluessel::Keiner:
        break;
    }
}

} // namespace core
