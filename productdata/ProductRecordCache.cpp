#include "productdata/ProductRecordCache.h"

#include "productdata/TKundenDatensatzCDS.h"

namespace productdata {

core::Result<std::shared_ptr<const TKundenDatensatz>>
KundenDatensatzHolen(KundenDatensatzCache& cache, TStammdatenKundenModule& module,
                     const std::string& AKennung, const std::string& ALocale,
                     const std::string& ALink, std::function<void(const TKundenDatensatz&)> onLoad)
{
    if (std::shared_ptr<const TKundenDatensatz> cached = cache.Get(AKennung, ALocale))
        return cached;
    auto record = std::make_shared<TKundenDatensatzCDS>(&module);
    record->OnLoad = std::move(onLoad);
    const std::string error = record->LiesKundendaten(nullptr, AKennung, ALocale, ALink);
    if (!error.empty())
        return core::Error{error};
    std::shared_ptr<const TKundenDatensatz> shared = std::move(record);
    if (auto added = cache.Add(AKennung, ALocale, shared); !added)
        return core::Error{added.error()};
    return shared;
}

} // namespace productdata
