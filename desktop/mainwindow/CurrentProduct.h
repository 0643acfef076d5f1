#pragma once

#include "core/Result.h"
#include "layout/ProduktLaderAusCache.h"
#include "productdata/ProductRecordCache.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"
#include "productdata/TStammdatenKundenModule.h"

#include <filesystem>
#include <memory>
#include <string>

namespace desktop {

// The desktop's current product and address: the product and address tables of the open
// delivery, the cache of product records and the record the document actions show. The record
// stays current across a change of delivery until the next product is loaded.
class CurrentProduct {
public:
    using Datensatz = std::shared_ptr<const productdata::TKundenDatensatz>;

    // Points the product and address tables at the delivery folder and reads the address (the
    // first row of its "Bereich.cds"). When the address cannot be read the address is emptied,
    // so no document shows the previous delivery's company, and the reason is returned.
    core::Status SetDelivery(const std::filesystem::path& folder);
    // The table files of the delivery (the product tables and the address table) its folder
    // lacks, separated by ", "; empty when it has them all.
    std::string missingTables() const;

    // Makes product AKennung in ALocale current: from the cache, counting a use, or read from
    // the delivery (ALink as on the chosen name row). Loading the current product again reads
    // it anew unless someone else still uses its record. A read that fails gives the reader's
    // reasons; the previous record then stays current and keeps its use.
    core::Status KundenDatensatzLaden(const std::string& AKennung, const std::string& ALocale,
                                      const std::string& ALink);

    // The current record; empty before the first successful load.
    const Datensatz& KundenDatensatz() const { return m_record; }
    const productdata::TAnschriftDatensatz& AnschriftDatensatz() const { return m_address; }
    productdata::KundenDatensatzCache& AusgabeKundendaten() { return m_cache; }
    // The product tables of the open delivery.
    productdata::TStammdatenKundenModule& Stammdaten() { return m_masterData; }
    // Loads further print languages of a document through the same cache.
    layout::IProduktLader& ProduktLader() { return m_loader; }

private:
    productdata::TStammdatenKundenModule m_masterData;
    productdata::TAnschriftenKundenModule m_addresses;
    productdata::TAnschriftDatensatz m_address;
    productdata::KundenDatensatzCache m_cache;
    layout::ProduktLaderAusCache m_loader{m_cache, m_masterData};
    Datensatz m_record;
    // The id and locale the current record was asked for: its key in the cache, which differs
    // from the record's own Kennung when it was read through a search link.
    std::string m_id;
    std::string m_locale;
};

} // namespace desktop
