#pragma once

#include "core/Result.h"
#include "productdata/TKundenDatensatz.h"

#include <memory>
#include <string>

namespace layout {

// Loads the record of one product in one locale for a document. The desktop and the headless
// front end implement it over their product-record cache; the record is shared and read only,
// so no document changes what a later one prints. A failed read answers the reason.
class IProduktLader {
public:
    virtual ~IProduktLader() = default;
    virtual core::Result<std::shared_ptr<const productdata::TKundenDatensatz>>
    KundenDatensatzLaden(const std::string& AKennung, const std::string& ALocale) = 0;
};

} // namespace layout
