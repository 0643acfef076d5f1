#include "productdata/TKundenKennzeichnung.h"

#include "productdata/TKundenStammdaten.h"

#include <algorithm>
#include <string_view>

namespace productdata {

int CompareMarkings(const TKundenKennzeichnung& a, const TKundenKennzeichnung& b)
{
    const std::int64_t difference = std::int64_t{a.LfdNummer} - std::int64_t{b.LfdNummer};
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

bool hasWording(const TKundenKennzeichnung& statement)
{
    return statement.Text.find_first_not_of(" \t\r\n") != std::string::npos;
}

bool hasOfficialCode(const TKundenKennzeichnung& statement)
{
    // The prefixes of the numbered statements, each followed by the statement's number.
    static constexpr std::string_view kPrefixes[] = {"EUH", "AUH", "H", "P"};
    const std::string_view code = statement.Name;
    return std::ranges::any_of(kPrefixes, [code](std::string_view prefix) {
        return code.size() > prefix.size() && code.starts_with(prefix) &&
               code[prefix.size()] >= '0' && code[prefix.size()] <= '9';
    });
}

std::vector<std::string> statementsWithoutWording(const TKundenStammdaten& data)
{
    std::vector<std::string> codes;
    for (const auto* list : {&data.GhsHSaetze, &data.GhsPSaetze}) {
        for (const TKundenKennzeichnung& statement : *list) {
            if (statement.Name == "-" || hasWording(statement) ||
                std::ranges::find(codes, statement.Name) != codes.end())
                continue;
            codes.push_back(statement.Name);
        }
    }
    return codes;
}

} // namespace productdata
