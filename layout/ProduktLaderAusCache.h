#pragma once

#include "layout/IProduktLader.h"
#include "productdata/ProductRecordCache.h"

namespace productdata {
class TStammdatenKundenModule;
}

namespace layout {

// A product loader over a product-record cache and the tables module it reads from; both
// borrowed. Good reads are cached, failed ones answer the reader's text and cache nothing.
class ProduktLaderAusCache : public IProduktLader {
public:
    ProduktLaderAusCache(productdata::KundenDatensatzCache& cache,
                         productdata::TStammdatenKundenModule& module)
        : m_cache(cache),
          m_module(module)
    {
    }
    core::Result<std::shared_ptr<const productdata::TKundenDatensatz>>
    KundenDatensatzLaden(const std::string& AKennung, const std::string& ALocale) override
    {
        return productdata::KundenDatensatzHolen(m_cache, m_module, AKennung, ALocale, "");
    }

private:
    productdata::KundenDatensatzCache& m_cache;
    productdata::TStammdatenKundenModule& m_module;
};

} // namespace layout
