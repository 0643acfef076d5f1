#include "productdata/TSubstanzEintrag.h"

#include "productdata/Suchlink.h"

namespace productdata {

bool TSubstanzEintrag::IstSuchlink() const
{
    return istSuchlink(Link);
}

} // namespace productdata
