#include "productdata/TKundenKennzeichnung.h"

#include "productdata/TKundenStammdaten.h"

#include <algorithm>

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
