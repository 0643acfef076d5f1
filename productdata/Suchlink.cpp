#include "productdata/Suchlink.h"

namespace productdata {

bool istSuchlink(std::string_view link)
{
    return !link.empty() && link.front() != '=';
}

std::string basisKennung(std::string_view kennung, std::string_view link)
{
    if (link.empty())
        return std::string(kennung);
    if (link.front() == '=')
        return std::string(link.substr(1));
    return std::string(link);
}

} // namespace productdata
