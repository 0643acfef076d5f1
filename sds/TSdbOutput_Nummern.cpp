/*
 * Adapts the number labels of a safety data sheet. EgNummerTitel picks the heading phrase for an
 * EC number from its first digit and the record's edit date. UnNummerAnpassen rewrites the prefix
 * of a UN number according to the transport mode.
 */
#include "sds/TSdbOutput.h"

#include <charconv>
#include <chrono>
#include <string>

namespace sds {
namespace {

using namespace std::chrono;

// Records edited from this day name EC list numbers (6 to 9) as list numbers.
constexpr year_month_day kListennummerAb{year{2020}, March, day{1}};
// UN numbers from 9000 are identification numbers of inland waterways transport.
constexpr int kErsteIdNummer = 9000;

bool istAdnIdNummer(std::string_view text)
{
    // The text needs "UN " plus four characters. "UN 9006" passes on, while "UN 1203" parses to
    // 1203 and fails the 9000 test.
    if (!text.starts_with("UN ") || text.size() < 7)
        return false;
    int nummer = 0;
    const char* anfang = text.data() + 3;
    const auto [ende, ec] = std::from_chars(anfang, anfang + 4, nummer);
    return ec == std::errc{} && ende == anfang + 4 && nummer >= kErsteIdNummer;
}

void erstesUnErsetzen(std::string& text, std::string_view durch)
{
    if (const auto pos = text.find("UN"); pos != std::string::npos)
        text.replace(pos, 2, durch);
}

} // namespace

std::string TSdbOutput::EgNummerTitel(std::string_view AEgNummer)
{
    // For example, an EC number starting with 6 in a record edited after the cutoff day takes
    // phrase 763; the same number edited before it takes phrase 504.
    const bool listennummer =
        !AEgNummer.empty() && AEgNummer.front() >= '6' && AEgNummer.front() <= '9' &&
        year_month_day{floor<days>(Bearbeitet())} >= kListennummerAb;
    return phrase(listennummer ? 763 : 504) + ":";
}

std::string TSdbOutput::UnNummerAnpassen(std::string AUnNummer, std::string_view AModus) const
{
    if (AModus == "ADN") {
        if (istAdnIdNummer(AUnNummer))
            AUnNummer.replace(0, 2, "ID");
    } else if (AModus == "MX" || AModus == "CL" || AModus == "ANTT") {
        erstesUnErsetzen(AUnNummer, phrase(1269));
    }
    return AUnNummer;
}

} // namespace sds
