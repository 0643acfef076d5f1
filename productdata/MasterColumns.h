#pragma once

#include "productdata/ColumnDef.h"

#include <cstddef>
#include <span>

namespace productdata {

// The master table "Stamm.cds" has one row per product and locale: the keys Kennung and IsoLocale,
// then the single-valued master data. The reader copies the data columns in this order into the
// record field each names; the country list IsoLaender fills both IsoLaender and IsoLaenderKurz.
inline constexpr std::size_t kMasterKeyCount = 2;
inline constexpr std::size_t kMasterDataColumnCount = 554;

// Keys first, then the data columns in reading order.
std::span<const ColumnDef> masterColumns();

} // namespace productdata
