#include "productdata/DeliveryTables.h"

#include "productdata/BereichColumns.h"
#include "productdata/MasterColumns.h"
#include "productdata/ProductTableColumns.h"

#include <algorithm>
#include <array>

namespace productdata {
namespace {

// Built on first use: the column spans come from other translation units.
const std::array<DeliveryTable, 6>& tables()
{
    static const std::array<DeliveryTable, 6> kTables = {{
        {"Stamm.cds", kMasterKeyCount, "", masterColumns()},
        {"Kennzeichnungen.cds", 3, "Kennung;Land;LfdNummer", markingsColumns()},
        {"Namen.cds", 2, "", namenColumns()},
        {"Expo.cds", 3, "Kennung;Land;LfdNummer", expoColumns()},
        {"Contrib.cds", 4, "Kennung;Land;LfdNummer;LfdNummerContrib", contribColumns()},
        {"Bereich.cds", 1, "", bereichColumns()},
    }};
    return kTables;
}

} // namespace

std::span<const DeliveryTable> deliveryTables()
{
    return tables();
}

const DeliveryTable* findDeliveryTable(std::string_view fileName)
{
    const auto& all = tables();
    const auto found = std::ranges::find(all, fileName, &DeliveryTable::fileName);
    return found == all.end() ? nullptr : &*found;
}

} // namespace productdata
