#pragma once

#include "productdata/ColumnDef.h"

#include <span>

namespace productdata {

// The columns of the address table "Bereich.cds"; the first row is the delivery's address.
std::span<const ColumnDef> bereichColumns();

} // namespace productdata
