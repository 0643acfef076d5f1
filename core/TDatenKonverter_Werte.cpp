/*
 * Formats single values for the print locale. Number texts arrive in the host format, have the
 * host decimal sign swapped for the print one, and may be padded with zeros. Temperatures are
 * given in Celsius; Fahrenheit is derived from them, and the two are combined according to
 * m_temperaturart. Dates are read in the host short-date order and written into the m_dateFormat
 * pattern through its letters T, M and J. Ranges of values are joined through BereichText.
 */
#include "core/TDatenKonverter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {

namespace {

// True only for a non-empty run of ASCII digits.
bool istZiffernfolge(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
}

// from_chars leaves the value at 0 when the text does not parse or does not fit an int.
int alsZahl(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Only the first occurrence is replaced: "T.M.J.T" with day 5 gives "05.M.J.T" at this step.
void ersetzeErstes(std::string& text, char buchstabe, const std::string& durch)
{
    const auto at = text.find(buchstabe);
    if (at != std::string::npos)
        text.replace(at, 1, durch);
}

} // namespace

// Swaps only the first host decimal sign in the text from hostZahl.
std::string TDatenKonverter::temperatureValue(double value) const
{
    std::string text = hostZahl(value, true);
    const auto at = text.find(m_host.dezimaltrenner);
    if (at != std::string::npos)
        text[at] = m_dezimaltrenner;
    return text;
}

// 1 gives Celsius alone, 2 Celsius with Fahrenheit in brackets, 3 the reverse, and 4 Fahrenheit
// alone. Any other value gives empty text. An empty bracketed part drops its brackets, so with 2,
// "20 °C" and "68 °F" give "20 °C (68 °F)".
std::string TDatenKonverter::TemperaturTextKombinieren(const std::string& c, const std::string& f) const
{
    switch (m_temperaturart) {
    case 1:
        return c;
    case 2:
        return f.empty() ? c : c + " (" + f + ")";
    case 3:
        return c.empty() ? f : f + " (" + c + ")";
    case 4:
        return f;
    default:
        return {};
    }
}

std::string TDatenKonverter::oneTemperatureText(double celsius) const
{
    // 20 °C gives 20 * 9 / 5 + 32 = 68 °F.
    const double fahrenheit = celsius * 9 / 5 + 32;
    return TemperaturTextKombinieren(temperatureValue(celsius) + " " + m_gradCelsius,
                                     temperatureValue(fahrenheit) + " " + m_degreesFahrenheit);
}

std::string TDatenKonverter::TemperaturFormatieren(double celsius) const
{
    return oneTemperatureText(celsius);
}

std::string TDatenKonverter::TemperaturBereichFormatieren(std::optional<double> min,
                                                          std::optional<double> max) const
{
    // A missing bound becomes empty text for BereichText; Fahrenheit bounds are derived only from
    // present ones.
    auto wert = [this](std::optional<double> v) { return v ? temperatureValue(*v) : std::string(); };
    auto fahrenheit = [](std::optional<double> v) {
        return v ? std::optional<double>(*v * 9 / 5 + 32) : std::nullopt;
    };
    const std::string c = BereichText(wert(min), wert(max), m_gradCelsius);
    // An empty Celsius range returns at once, without a Fahrenheit part.
    if (c.empty())
        return {};
    const std::string f = BereichText(wert(fahrenheit(min)), wert(fahrenheit(max)), m_degreesFahrenheit);
    return TemperaturTextKombinieren(c, f);
}

std::string TDatenKonverter::DatumFormatieren(std::chrono::year_month_day date) const
{
    std::string text = m_dateFormat;
    if (text.empty())
        return text;
    const unsigned monat = static_cast<unsigned>(date.month());
    // Month names are used only when enabled, the month lies in 1–12 and its name is not empty.
    const bool name = m_showMonthNames && monat >= 1 && monat <= 12 &&
                      !m_monatsnamen[monat - 1].empty();
    // An all-numeric date has two-digit days and months, so that every date of a document reads
    // alike and the year-first patterns are those of ISO 8601; beside a month name the day
    // stands as it is spoken.
    const auto zweistellig = [](unsigned zahl) {
        char ziffern[8];
        std::snprintf(ziffern, sizeof ziffern, "%02u", zahl);
        return std::string(ziffern);
    };
    const unsigned tag = static_cast<unsigned>(date.day());
    ersetzeErstes(text, 'T', name ? std::to_string(tag) : zweistellig(tag));
    char jahr[8];
    // The year is zero-padded to four digits: year 5 gives "0005".
    std::snprintf(jahr, sizeof jahr, "%04d", static_cast<int>(date.year()));
    ersetzeErstes(text, 'J', jahr);
    // The month goes in last, so that a 'T' or 'J' inside a month name is never taken for a
    // pattern letter.
    ersetzeErstes(text, 'M', name ? m_monatsnamen[monat - 1] : zweistellig(monat));
    return text;
}

std::optional<std::chrono::year_month_day> TDatenKonverter::readHostDate(std::string_view text) const
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string_view teile[3];
    for (int i = 0; i < 3; ++i) {
        const auto trenner = text.find(m_host.datumstrenner);
        if ((i < 2) != (trenner != std::string_view::npos))
            return std::nullopt;
        teile[i] = text.substr(0, trenner);
        text = i < 2 ? text.substr(trenner + 1) : std::string_view();
    }
    int tag = 0, monat = 0, jahr = 0;
    int teil = 0;
    // The pattern letters assign the parts in order; other characters are skipped. Each part must
    // have one to four digits. A fourth letter is rejected by the teil > 2 test, and fewer than
    // three by the check after the loop.
    for (char buchstabe : m_host.kurzesDatum) {
        if (buchstabe != 'T' && buchstabe != 'M' && buchstabe != 'J')
            continue;
        if (teil > 2 || !istZiffernfolge(teile[teil]) || teile[teil].size() > 4)
            return std::nullopt;
        const int wert = alsZahl(teile[teil++]);
        (buchstabe == 'T' ? tag : buchstabe == 'M' ? monat : jahr) = wert;
    }
    if (teil != 3)
        return std::nullopt;
    // Any year below 100, including "0020", becomes 2000–2049 for 0–49 and 1950–1999 for 50–99:
    // "20" gives 2020 and "75" gives 1975.
    if (jahr < 100)
        jahr += jahr < 50 ? 2000 : 1900;
    const std::chrono::year_month_day date{std::chrono::year(jahr),
                                            std::chrono::month(static_cast<unsigned>(monat)),
                                            std::chrono::day(static_cast<unsigned>(tag))};
    // ok() rejects impossible dates such as 31.02.
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string TDatenKonverter::WertFormatieren(std::string_view text, int dezimalstellen,
                                             std::string_view einheit) const
{
    if (text.empty())
        return {};
    std::string wert(text);
    // An exponent text is rewritten through the host number reader. If it cannot be read, it is
    // kept as it stands.
    if (wert.find_first_of("eE") != std::string::npos) {
        if (const auto zahl = readHost(wert))
            wert = hostZahl(*zahl, true);
    }
    const auto trenner = wert.find(m_host.dezimaltrenner);
    if (trenner != std::string::npos)
        wert[trenner] = m_dezimaltrenner;
    // Zeros are appended up to dezimalstellen, at most 15 of them; extra digits are never cut. "7"
    // with 2 gives "7,00", and "12,5" with 3 gives "12,500" for a print ','.
    if (dezimalstellen > 0) {
        auto komma = wert.find(m_dezimaltrenner);
        if (komma == std::string::npos) {
            wert += m_dezimaltrenner;
            komma = wert.size() - 1;
        }
        const int vorhanden = static_cast<int>(wert.size() - komma - 1);
        const int fehlend = std::min(std::max(0, dezimalstellen - vorhanden), 15);
        wert.append(static_cast<std::size_t>(fehlend), '0');
    }
    return EinheitAnfuegen(wert, einheit);
}

std::string TDatenKonverter::WertFormatieren(TZahl zahl, int dezimalstellen,
                                             std::string_view einheit) const
{
    if (!zahl.gueltig)
        return {};
    return WertFormatieren(hostZahl(zahl.zahl, true), dezimalstellen, einheit);
}

std::string TDatenKonverter::WertBereichFormatieren(std::string_view min, std::string_view max,
                                                    int dezimalstellen,
                                                    std::string_view einheit) const
{
    // Both bounds are formatted without a unit, so the unit appears once, for the whole range.
    return BereichText(WertFormatieren(min, dezimalstellen, {}),
                       WertFormatieren(max, dezimalstellen, {}), einheit);
}

// Builds a bracket expression for FormatParameters to expand later. A lone bound gets the prefix
// held in m_larger or m_smaller, equal bounds give a single {dec}, and "5" with "10" gives "{dec2
// 5_10}".
std::string TDatenKonverter::VorformatierenZahlBereich(std::string_view min, std::string_view max,
                                                       std::string_view einheit) const
{
    std::string text;
    if (min.empty() && max.empty())
        return text;
    if (max.empty())
        text = m_larger + "{dec " + std::string(min) + "}";
    else if (min.empty())
        text = m_smaller + "{dec " + std::string(max) + "}";
    else if (min == max)
        text = "{dec " + std::string(min) + "}";
    else
        text = "{dec2 " + std::string(min) + "_" + std::string(max) + "}";
    return EinheitAnfuegen(text, einheit);
}

std::string TDatenKonverter::EinheitAnfuegen(std::string_view wert, std::string_view einheit)
{
    // The unit follows after one space, and only when both texts are non-empty.
    if (wert.empty() || einheit.empty())
        return std::string(wert);
    return std::string(wert) + " " + std::string(einheit);
}

std::string TDatenKonverter::TextStringEinheitMethode(std::string_view t, std::string_view s,
                                                      std::string_view e, std::string_view m,
                                                      bool geparst)
{
    // Gives empty text unless geparst is set and s is non-empty. Otherwise t "ca.", s "5", e "kg"
    // and m "Waage" give "ca. 5 kg  (Waage)", with two spaces before the bracket.
    if (!geparst || s.empty())
        return {};
    std::string text(s);
    if (!e.empty())
        text += " " + std::string(e);
    if (!m.empty())
        text += "  (" + std::string(m) + ")";
    if (!t.empty())
        text = std::string(t) + " " + text;
    return text;
}

std::string TDatenKonverter::TextStringMethode(std::string_view t, std::string_view s,
                                               std::string_view m, bool geparst)
{
    return TextStringEinheitMethode(t, s, {}, m, geparst);
}

} // namespace core
