#include "productdata/MasterQueryFilter.h"

#include "core/CaseInsensitive.h"
#include "platform/dataset/Filter.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace productdata {
namespace {

using platform::dataset::escapeLikeText;
using platform::dataset::quoteFilterValue;

constexpr int kKeineStufengrenze = 9;
constexpr char kLikeEscape = '\\';
constexpr std::string_view kLikeEscapeKlausel = " escape '\\'";

// A release field name is written into the filter as a field, so only these may be named.
constexpr std::string_view kFreigabeFelder[] = {"FreiSDB", "FreiBA", "FreiEtikett", "FreiGK",
                                                "FreiDetVO"};

const std::string_view* findFreigabeFeld(std::string_view name)
{
    for (const std::string_view& field : kFreigabeFelder) {
        if (core::equalsIgnoringCase(field, name))
            return &field;
    }
    return nullptr;
}

// "%term%" with the term's own % and _ taken literally.
std::string containsPattern(std::string_view text)
{
    return quoteFilterValue("%" + escapeLikeText(text, kLikeEscape) + "%");
}

// Matches the term anywhere in the field, in any case: both sides go through the filter's
// Upper(), so letters beyond a-z (Ä, é) fold the same way in the data and the term.
std::string containsIgnoringCase(std::string_view field, std::string_view begriff)
{
    return "(Upper(" + std::string(field) + ") like Upper(" + containsPattern(begriff) + ")" +
           std::string(kLikeEscapeKlausel) + ")";
}

bool istGanzzahl(std::string_view text, long long& zahl)
{
    const char* ende = text.data() + text.size();
    const auto [stelle, error] = std::from_chars(text.data(), ende, zahl);
    return error == std::errc{} && stelle == ende;
}

// The condition on the search term; empty when the kind adds none.
std::string begriffBedingung(TStammabfrageArt art, std::string_view begriff)
{
    switch (art) {
    case TStammabfrageArt::aaName:
        return containsIgnoringCase("Name", begriff);
    case TStammabfrageArt::aaKennung:
        return containsIgnoringCase("Kennung", begriff);
    case TStammabfrageArt::aaCasNummer:
        return "(CasNummer like " + quoteFilterValue(begriff) + ")";
    case TStammabfrageArt::aaUnNummer: {
        long long zahl = 0;
        if (!istGanzzahl(begriff, zahl))
            return {};
        return "(UnNummer = " + std::to_string(zahl) + ")";
    }
    case TStammabfrageArt::aaKennungExakt:
        return "(Kennung = " + quoteFilterValue(begriff) + ")";
    case TStammabfrageArt::aaListeKennung:
    case TStammabfrageArt::aaListeBearbeitet:
    case TStammabfrageArt::aaListeLand:
        return {};
    }
    return {};
}

} // namespace

core::Result<std::string> MasterQueryFilter(const MasterQuerySettings& settings)
{
    if (isListKind(settings.Abfrageart))
        return std::string();
    std::vector<std::string> conditions;
    if (settings.SuchMaxStufe < kKeineStufengrenze) {
        conditions.push_back("(Stufe <= '" + std::to_string(settings.SuchMaxStufe) + "')");
    }
    if (!settings.SuchLocale.empty()) {
        conditions.push_back("(IsoLocale like " + containsPattern(settings.SuchLocale) +
                              std::string(kLikeEscapeKlausel) + ")");
    }
    if (!settings.SuchFreigabeFeld.empty()) {
        const std::string_view* field = findFreigabeFeld(settings.SuchFreigabeFeld);
        if (!field) {
            return core::Error{"product search: '" + settings.SuchFreigabeFeld +
                               "' is not a release field"};
        }
        conditions.push_back(std::string(*field) + " = 'J'");
    }
    if (!settings.SuchBegriff.empty()) {
        std::string condition =
            begriffBedingung(settings.Abfrageart, settings.SuchBegriff);
        if (!condition.empty())
            conditions.push_back(std::move(condition));
    }
    std::string filter;
    for (const std::string& condition : conditions) {
        if (!filter.empty())
            filter += " and ";
        filter += condition;
    }
    return filter;
}

} // namespace productdata
