#pragma once

#include <string_view>

namespace productdata {

class TProgrammdatenListe;
class TTaviroDaten;

// The data area of the newest delivery: the latest date "Stand=" of its descriptor, else the
// latest descriptor file. With a product id `kennung`, the newest of the deliveries that hold
// the product (a names row of it in any locale); a delivery whose names table cannot be read
// holds nothing. Null where there is no delivery, or none holds the product.
const TTaviroDaten* newestDelivery(const TProgrammdatenListe& list, std::string_view kennung = {});

} // namespace productdata
