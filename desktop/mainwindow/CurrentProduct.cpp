#include "desktop/mainwindow/CurrentProduct.h"

#include "productdata/DeliveryTables.h"

#include <cassert>

namespace desktop {

core::Status CurrentProduct::SetDelivery(const std::filesystem::path& folder)
{
    m_addresses.TabelleSetzen(folder);
    m_masterData.TabellenSetzen(folder);
    const std::string error = m_address.LiesAnschrift(m_addresses, {});
    if (error.empty())
        return core::Status::success();
    m_address = productdata::TAnschriftDatensatz();
    return core::Error{error};
}

std::string CurrentProduct::missingTables() const
{
    std::string missing;
    for (const productdata::DeliveryTable& table : productdata::deliveryTables()) {
        std::error_code error;
        if (!std::filesystem::exists(m_masterData.Pfad() / table.fileName, error))
            missing += (missing.empty() ? "" : ", ") + std::string(table.fileName);
    }
    return missing;
}

core::Status CurrentProduct::KundenDatensatzLaden(const std::string& AKennung,
                                                    const std::string& ALocale,
                                                    const std::string& ALink)
{
    // Releasing first lets a record that only the current product uses leave the cache, so
    // loading it again reads the delivery anew.
    if (m_record)
        m_cache.Unget(m_id, m_locale);
    auto geholt =
        productdata::KundenDatensatzHolen(m_cache, m_masterData, AKennung, ALocale, ALink);
    if (!geholt) {
        if (m_record && m_cache.Get(m_id, m_locale) == nullptr) {
            [[maybe_unused]] const core::Status wieder =
                m_cache.Add(m_id, m_locale, m_record);
            assert(wieder && "the released record's key has no entry left");
        }
        return core::Error{geholt.error()};
    }
    m_record = std::move(*geholt);
    m_id = AKennung;
    m_locale = ALocale;
    return core::Status::success();
}

} // namespace desktop
