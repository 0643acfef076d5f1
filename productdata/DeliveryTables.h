#pragma once

#include "productdata/ColumnDef.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace productdata {

// One table file of a delivery folder.
struct DeliveryTable {
    std::string_view fileName;   // "Stamm.cds"
    std::size_t keyCount;        // the first keyCount columns form the row key
    std::string_view indexOrder; // index field names joined by ";", empty when rows stay in
                                 // file order
    std::span<const ColumnDef> columns;
};

// The five product tables in the order they are opened, then the address table.
std::span<const DeliveryTable> deliveryTables();

// The table stored as `fileName` (compared exactly, as the folder's files are named); nullptr for
// any other file.
const DeliveryTable* findDeliveryTable(std::string_view fileName);

} // namespace productdata
