#pragma once

#include "core/Result.h"

#include <cstdint>
#include <string>

namespace documents {

// One row of a points calculation: a product, the quantity carried and the product's
// multiplication factors for both regimes. A factor of -2 means the product has no data.
struct TPunkteRecord {
    std::string Kennung;
    std::string Stoffname;
    std::string Land;
    std::string Einheit = "l; kg";
    std::int32_t PunkteADR = 0;
    std::int32_t PunkteRID = 0;
    double Menge = 0.0;

    // The factor of the regime: ADR when `ADR` is true, else RID.
    std::int32_t Punkte(bool ADR) const { return ADR ? PunkteADR : PunkteRID; }
    // Quantity times factor, rounded to the nearest whole point with halves to the even
    // neighbour. Fails, naming the product, when the points leave the 32-bit signed range or
    // the quantity is no finite number.
    core::Result<std::int64_t> Summe(bool ADR) const;
};

} // namespace documents
