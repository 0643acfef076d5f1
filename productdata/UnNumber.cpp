#include "productdata/UnNumber.h"

#include "productdata/TKundenStammdaten.h"

#include <algorithm>
#include <cctype>

namespace productdata {

namespace {

constexpr std::size_t kDigits = 4;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string printed(const std::string& digits)
{
    return digits.empty() ? std::string("none") : "UN " + digits;
}

} // namespace

std::string unNumberDigits(std::string_view text)
{
    text = trimmed(text);
    for (std::string_view prefix : {"UN", "ID"}) {
        if (text.starts_with(prefix)) {
            text = trimmed(text.substr(prefix.size()));
            break;
        }
    }
    if (text.size() < kDigits || !std::all_of(text.begin(), text.begin() + kDigits, isDigit))
        return {};
    // "UN 1090 (ADR)" still names 1090; "10901" names no four-digit number.
    if (text.size() > kDigits && isDigit(text[kDigits]))
        return {};
    const std::string digits(text.substr(0, kDigits));
    return digits == "0000" ? std::string() : digits;
}

std::string roadUnNumber(const TKundenStammdaten& data)
{
    return unNumberDigits(data.LandUnNummer);
}

std::string unNumberDisagreement(std::string_view kennung, std::string_view locale,
                                 std::string_view namesNumber, std::string_view masterRoadNumber)
{
    const std::string names = unNumberDigits(namesNumber);
    const std::string master = unNumberDigits(masterRoadNumber);
    if (names.empty() || names == master)
        return {};
    return "product " + std::string(kennung) + " (" + std::string(locale) +
           "): the names table gives " + printed(names) + ", the master row " + printed(master) +
           " for road and rail (LandUnNummer); every document prints " +
           (master.empty() ? std::string("no UN number") : printed(master)) + " of the master row";
}

std::string unNumberDisagreement(const TKundenStammdaten& data)
{
    return unNumberDisagreement(data.Kennung, data.IsoLocale, data.UnNummer, data.LandUnNummer);
}

} // namespace productdata
