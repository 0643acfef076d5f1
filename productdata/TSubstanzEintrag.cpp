#include "productdata/TSubstanzEintrag.h"

namespace productdata {

bool istSuchlink(std::string_view link)
{
    return !link.empty() && link.front() != '=';
}

bool TSubstanzEintrag::IstSuchlink() const
{
    return istSuchlink(Link);
}

} // namespace productdata
