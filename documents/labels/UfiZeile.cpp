/*
 * Decides whether the EU label prints a UFI line from the settings, product country, SDS type and
 * edit date. Each row of a rule table pairs a forbidding letter and an asking letter with a test.
 * All forbidding letters are checked before any asking one, and only then do the fallbacks on
 * Magic and the SDS type apply.
 */
#include "documents/labels/UfiZeile.h"

namespace documents {

namespace {

using namespace std::chrono;

// The union of the two sets below, so the 'e'/'E' rule matches either.
constexpr std::string_view kUfiEuFormate = "23U5gru";
constexpr std::string_view kEu2020Formate = "23U";
constexpr std::string_view kEu2015Formate = "5gru";
constexpr year_month_day kGbUfiAb{year{2022}, month{2}, day{20}};

bool hat(std::string_view text, char zeichen)
{
    return text.find(zeichen) != std::string_view::npos;
}

bool hat(std::string_view text, std::string_view teil)
{
    return text.find(teil) != std::string_view::npos;
}

// The three rules of the setting "UfiLabel": GB, CH and the EU formats.
struct LandRegel {
    char verbot;
    char gebot;
    bool (*trifft)(const UfiFrage&);
};

constexpr LandRegel kRegeln[] = {
    {'g', 'G', [](const UfiFrage& f) { return f.ersteLand == "GB"; }},
    {'c', 'C', [](const UfiFrage& f) { return f.ersteLand == "CH"; }},
    {'e', 'E', [](const UfiFrage& f) { return f.sdbTyp != '\0' && hat(kUfiEuFormate, f.sdbTyp); }},
};

} // namespace

bool ufiZeileDrucken(const UfiFrage& frage)
{
    // The forbidding pass runs first, so "gG" with a GB product gives false.
    for (const LandRegel& regel : kRegeln) {
        if (hat(frage.ufiLabel, regel.verbot) && regel.trifft(frage))
            return false;
    }
    for (const LandRegel& regel : kRegeln) {
        if (hat(frage.ufiLabel, regel.gebot) && regel.trifft(frage))
            return true;
    }
    // ü is two bytes in UTF-8, so it is searched as a substring, not as a char.
    if (hat(frage.magic, std::string_view("\u00FC")))
        return true;
    if (frage.sdbTyp != '\0' && hat(kEu2020Formate, frage.sdbTyp))
        return true;
    // The 2015 formats qualify only for GB and only from kGbUfiAb on.
    return frage.sdbTyp != '\0' && hat(kEu2015Formate, frage.sdbTyp) && frage.ersteLand == "GB" &&
           frage.bearbeitet >= kGbUfiAb;
}

} // namespace documents
