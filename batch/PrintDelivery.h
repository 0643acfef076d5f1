#pragma once

#include "core/Result.h"
#include "core/StringArray.h"
#include "layout/ProduktLaderAusCache.h"
#include "productdata/ProductRecordCache.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"
#include "productdata/TStammdatenKundenModule.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace batch {

// The delivery a run prints from: its product tables, a cache of the product records read
// from them, the loader documents read through, and the company address with its logos. The
// workers of a parallel run share it: records are read and released through `loader()`,
// `DatensatzHolen` and `ReleaseRecord`, one at a time, as the tables' key views keep a
// cursor; the records themselves are read only.
class PrintDelivery {
public:
    // Opens the tables and reads the address of `folder`; fails naming the file that cannot
    // be read. AKurzName chooses the address row (empty: the first).
    // With `locales`, the product tables are read in full for those locales only (see
    // TStammdatenKundenModule::limitToLocales): for a run whose documents read no other.
    static core::Result<std::unique_ptr<PrintDelivery>> open(const std::filesystem::path& folder,
                                                             std::string_view AKurzName,
                                                             core::StringArray locales = {});

    // The ids of the delivery's products in the order of the master table, each once.
    core::StringArray productIds() const;
    // Master rows with an empty id: they name no product and cannot be printed.
    std::size_t rowsWithoutId() const;
    layout::IProduktLader& loader() { return m_lockedLoader; }
    // The record of a product as productdata::KundenDatensatzHolen reads it, counting one use,
    // and the use given back.
    core::Result<std::shared_ptr<const productdata::TKundenDatensatz>>
    DatensatzHolen(const std::string& AKennung, const std::string& ALocale,
                   const std::string& ALink);
    void ReleaseRecord(const std::string& AKennung, const std::string& ALocale);
    productdata::TStammdatenKundenModule& module() { return m_module; }
    productdata::KundenDatensatzCache& cache() { return m_cache; }
    const productdata::TAnschriftDatensatz& address() const { return m_address; }

private:
    PrintDelivery() = default;

    // The loader over the cache, one read at a time.
    class LockedLoader : public layout::IProduktLader {
    public:
        explicit LockedLoader(PrintDelivery& delivery) : m_delivery(delivery) {}
        core::Result<std::shared_ptr<const productdata::TKundenDatensatz>>
        KundenDatensatzLaden(const std::string& AKennung, const std::string& ALocale) override;

    private:
        PrintDelivery& m_delivery;
    };

    productdata::TStammdatenKundenModule m_module;
    productdata::TAnschriftenKundenModule m_addressModule;
    productdata::TAnschriftDatensatz m_address;
    productdata::KundenDatensatzCache m_cache;
    layout::ProduktLaderAusCache m_loader{m_cache, m_module};
    std::mutex m_read; // one record read at a time
    LockedLoader m_lockedLoader{*this};
};

} // namespace batch
