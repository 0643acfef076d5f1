#include "batch/PrintDelivery.h"

#include <algorithm>
#include <unordered_set>

namespace batch {

core::Result<std::unique_ptr<PrintDelivery>>
PrintDelivery::open(const std::filesystem::path& folder, std::string_view AKurzName,
                    core::StringArray locales)
{
    std::unique_ptr<PrintDelivery> delivery(new PrintDelivery());
    delivery->m_module.TabellenSetzen(folder);
    delivery->m_module.limitToLocales(std::move(locales));
    // The tables every product read needs are read now, so a damaged one is reported once;
    // the exposure scenario tables wait for the first product that has scenarios.
    using Tabelle = productdata::TStammdatenKundenModule::Tabelle;
    constexpr Tabelle kEveryProduct[] = {Tabelle::Stamm, Tabelle::Kennzeichnungen, Tabelle::Namen};
    if (auto status = delivery->m_module.TabellenOeffnen(kEveryProduct); !status)
        return core::Error{status.error()};
    delivery->m_addressModule.TabelleSetzen(folder);
    if (std::string fehler =
            delivery->m_address.LiesAnschrift(delivery->m_addressModule, AKurzName);
        !fehler.empty())
        return core::Error{fehler};
    return delivery;
}

core::Result<std::shared_ptr<const productdata::TKundenDatensatz>>
PrintDelivery::LockedLoader::KundenDatensatzLaden(const std::string& AKennung,
                                                     const std::string& ALocale)
{
    const std::lock_guard lock(m_delivery.m_read);
    return m_delivery.m_loader.KundenDatensatzLaden(AKennung, ALocale);
}

core::Result<std::shared_ptr<const productdata::TKundenDatensatz>>
PrintDelivery::DatensatzHolen(const std::string& AKennung, const std::string& ALocale,
                              const std::string& ALink)
{
    const std::lock_guard lock(m_read);
    return productdata::KundenDatensatzHolen(m_cache, m_module, AKennung, ALocale, ALink);
}

void PrintDelivery::ReleaseRecord(const std::string& AKennung, const std::string& ALocale)
{
    const std::lock_guard lock(m_read);
    m_cache.Unget(AKennung, ALocale);
}

core::StringArray PrintDelivery::productIds() const
{
    using Tabelle = productdata::TStammdatenKundenModule::Tabelle;
    const platform::dataset::Table& master = m_module.table(Tabelle::Stamm);
    const std::optional<std::size_t> column = master.findField("Kennung");
    core::StringArray ids;
    if (!column)
        return ids;
    std::unordered_set<std::string> seen;
    for (const auto& row : master.rows()) {
        if (!row.visible())
            continue;
        std::string id = platform::dataset::toText(row.values[*column]);
        if (!id.empty() && seen.insert(id).second)
            ids.push_back(std::move(id));
    }
    return ids;
}

std::size_t PrintDelivery::rowsWithoutId() const
{
    using Tabelle = productdata::TStammdatenKundenModule::Tabelle;
    const platform::dataset::Table& master = m_module.table(Tabelle::Stamm);
    const std::optional<std::size_t> column = master.findField("Kennung");
    if (!column)
        return 0;
    return static_cast<std::size_t>(
        std::count_if(master.rows().begin(), master.rows().end(), [&](const auto& row) {
            return row.visible() && platform::dataset::toText(row.values[*column]).empty();
        }));
}

} // namespace batch
