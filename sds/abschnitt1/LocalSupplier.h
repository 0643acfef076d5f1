#pragma once

namespace sds {

class TSdbOutput;

// The product's second address (productdata/LocalSupplier.h) under the label of its kind (none
// for an unknown kind); nothing for an empty address.
void localSupplierDrucken(TSdbOutput& ASdb);

} // namespace sds
