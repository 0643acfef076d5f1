#pragma once

#include "core/Globals.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

class ILocaleRes;

// Inclusiveness of open ranges; chooses the prefixes of one-sided ranges.
enum class TIntervallTyp : std::uint8_t { itNixInkl, itMinInkl, itMaxInkl, itMinMaxInkl };

// A malformed {dec2 ...} expression; caught inside FormatParameters.
class EKlammerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number format raw data texts are written in. Documents read their data
// with a decimal comma and a full-stop thousands separator; each converter
// keeps its own, so no document changes how another one reads numbers.
struct HostNumberFormat {
    char dezimaltrenner = ',';
    char tausendertrenner = '.';
    char datumstrenner = '.';
    std::string kurzesDatum = "T.M.J"; // order letters T, M, J
};

// The conventions of one print locale, as the locale table and the settings
// give them (see TrennerSetzen).
struct DruckKonventionen {
    char dezimaltrenner = ',';
    // Between digit groups of whole numbers, UTF-8; empty takes the classic partner of the
    // decimal sign ("." beside ",", "," beside ".").
    std::string tausendertrenner;
    // The fewest digits of a whole number that are grouped (5: "1013", "10 000").
    int groupFromDigits = 4;
    int temperaturart = 1; // 1 °C, 2 °C (°F), 3 °F (°C), 4 °F
    std::string dateFormat;
    std::array<std::string, 12> monatsnamen; // abbreviated, January first
    bool showMonthNames = false;
};

using TStringParams = std::array<std::string, 10>;

// Turns raw data texts into printable text for one print locale: bracket
// expressions ({dec 1234.5}, {dec2 5_10}, {temp 20}, {temp2 20_30},
// {date 01.02.2020}, {str 1}) are replaced by their formatted forms.
class TDatenKonverter {
public:
    explicit TDatenKonverter(HostNumberFormat host = {});

    // Takes the conventions of a print locale.
    void TrennerSetzen(const DruckKonventionen& konventionen);
    // Takes the conventions of a print locale object, with the user's options
    // ("DecimalSeparator", "Temperature", "DateFormat", "MonthNames") over them;
    // no locale object changes nothing.
    void TrennerSetzen(const ILocaleRes* ALocale);

    // Replaces every bracket expression; texts of any length. A malformed
    // {dec ...} or {dec2 ...} is reported with msgStop and written as its content.
    std::string FormatParameters(std::string_view text) const;

    // A date in the print locale's pattern; empty for an empty pattern.
    std::string DatumFormatieren(std::chrono::year_month_day date) const;

    // Formatting of single values, in the print locale's conventions.
    std::string WertFormatieren(std::string_view text, int dezimalstellen,
                                std::string_view einheit) const;
    std::string WertFormatieren(TZahl zahl, int dezimalstellen, std::string_view einheit) const;
    std::string WertBereichFormatieren(std::string_view min, std::string_view max,
                                       int dezimalstellen, std::string_view einheit) const;
    std::string TemperaturFormatieren(double celsius) const;
    std::string TemperaturBereichFormatieren(std::optional<double> min,
                                             std::optional<double> max) const;
    std::string VorformatierenZahlBereich(std::string_view min, std::string_view max,
                                          std::string_view einheit = {}) const;
    static std::string EinheitAnfuegen(std::string_view wert, std::string_view einheit);
    static std::string TextStringEinheitMethode(std::string_view t, std::string_view s,
                                                std::string_view e, std::string_view m,
                                                bool geparst);
    static std::string TextStringMethode(std::string_view t, std::string_view s, std::string_view m,
                                         bool geparst);

    // A number of digits, an optional minus and one host decimal sign ("1000,5") with the
    // print decimal sign and its whole part grouped as the print locale groups whole numbers:
    // "1 000,5" in French, "1000,5" in German, "12.500,5" in German. Any other text is given
    // back unchanged.
    std::string groupedNumber(std::string_view hostNumber) const;

    // One {dec ...} content and one {dec2 ...} content; throw on malformed input.
    std::string ZahlTextFormatieren(std::string_view text) const;
    std::string BereichTextFormatieren(std::string_view text) const;
    std::string BereichText(std::string_view min, std::string_view max,
                            std::string_view einheit) const;

    void SetIntervallTyp(TIntervallTyp typ);
    TIntervallTyp IntervallTyp() const { return m_intervallTyp; }
    void SetStringParams(const TStringParams& params) { m_stringParams = params; }
    void SetTemperaturart(int art) { m_temperaturart = art; }
    void SetGradCelsius(std::string unit) { m_gradCelsius = std::move(unit); }
    void SetGradFahrenheit(std::string unit) { m_degreesFahrenheit = std::move(unit); }
    char Dezimaltrenner() const { return m_dezimaltrenner; }
    const HostNumberFormat& host() const { return m_host; }

private:
    // A whole number in the print locale's grouping (see core/NumberStyle.h).
    std::string integerGrouped(double value) const;
    // The digits of a whole number in the print locale's grouping.
    std::string digitsGrouped(std::string_view digits) const;
    std::string hostZahl(double value, bool festKomma) const;
    // A number text in the host format (no group separators) with the print decimal sign.
    std::string printForm(std::string text) const;
    std::string formatExponentNumber(const std::string& mantisse, long exponent) const;
    std::string formatExponentText(std::string_view text) const;
    std::string oneTemperatureText(double celsius) const;
    std::string temperatureValue(double value) const;
    std::string TemperaturTextKombinieren(const std::string& c, const std::string& f) const;
    std::optional<double> readHost(std::string_view text) const;
    std::optional<std::string> valueOutside(std::string_view content, bool temperatur) const;
    std::optional<std::chrono::year_month_day> readHostDate(std::string_view text) const;
    void bracketExpression(std::string_view text, std::size_t& pos, std::string& out) const;

    HostNumberFormat m_host;
    std::string m_gradCelsius = "°C";
    std::string m_degreesFahrenheit = "°F";
    std::string m_smaller;
    std::string m_larger;
    char m_dezimaltrenner;
    std::string m_tausendertrenner;
    int m_groupFromDigits = 4;
    std::array<std::string, 12> m_monatsnamen;
    bool m_showMonthNames = false;
    int m_temperaturart = 1;
    TIntervallTyp m_intervallTyp = TIntervallTyp::itMinMaxInkl;
    std::string m_dateFormat;
    TStringParams m_stringParams;
};

// The conventions of a print locale object with the user's options over them.
DruckKonventionen druckKonventionen(const ILocaleRes& locale);

// The one converter shared by the whole run (the tab-separated export uses it);
// nothing sets its print locale, so it keeps the construction values.
TDatenKonverter& DatenKonverter();

} // namespace core
