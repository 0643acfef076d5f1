/*
 * Sorts a names row's link by its first character, where '=' marks another product's data.
 */
#include "productdata/Suchlink.h"

namespace productdata {

namespace {

constexpr char kDataReference = '=';

} // namespace

bool istSuchlink(std::string_view link)
{
    return !link.empty() && link.front() != kDataReference;
}

std::optional<std::string_view> linkedDataId(std::string_view link)
{
    if (link.empty() || link.front() != kDataReference)
        return std::nullopt;
    return link.substr(1);
}

std::string baseId(std::string_view kennung, std::string_view link)
{
    if (link.empty())
        return std::string(kennung);
    // For a search link linkedDataId gives nothing, so value_or yields the whole text: "=X1" gives
    // "X1", "abc" stays "abc".
    return std::string(linkedDataId(link).value_or(link));
}

} // namespace productdata
