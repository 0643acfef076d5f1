#pragma once

#include "productdata/ColumnDef.h"

#include <span>

namespace productdata {

// The columns of the four list tables of a delivery, keys first. The names table's stored types
// are the ones the product search relies on; the others are our choice for packets we write.
std::span<const ColumnDef> namenColumns();           // "Namen.cds"
std::span<const ColumnDef> markingsColumns(); // "Kennzeichnungen.cds"
std::span<const ColumnDef> expoColumns();            // "Expo.cds"
std::span<const ColumnDef> contribColumns();         // "Contrib.cds"

} // namespace productdata
