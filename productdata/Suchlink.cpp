#include "productdata/Suchlink.h"

namespace productdata {

namespace {

constexpr char kDatenVerweis = '=';

} // namespace

bool istSuchlink(std::string_view link)
{
    return !link.empty() && link.front() != kDatenVerweis;
}

std::optional<std::string_view> linkedDataId(std::string_view link)
{
    if (link.empty() || link.front() != kDatenVerweis)
        return std::nullopt;
    return link.substr(1);
}

std::string basisKennung(std::string_view kennung, std::string_view link)
{
    if (link.empty())
        return std::string(kennung);
    return std::string(linkedDataId(link).value_or(link));
}

} // namespace productdata
