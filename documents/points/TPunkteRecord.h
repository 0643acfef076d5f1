#pragma once

#include "core/Result.h"
#include "documents/points/QuantityUnit.h"

#include <cstdint>
#include <string>

namespace documents {

// Points in millionths of a point. Quantities are typed with a few decimals, so a row's points
// and a load's total are exact in this unit: a total just over 1000 points never reads as 1000.
using MicroPoints = std::int64_t;
inline constexpr MicroPoints kMicroPerPoint = 1'000'000;

// One row of a points calculation: a product, the quantity carried and the product's
// transport data for both regimes. A factor of -2 means the product has no data.
struct TPunkteRecord {
    std::string Kennung;
    std::string Stoffname;
    std::string Land;
    std::string UnNummer;     // "UN 1090"; empty for goods that are not dangerous
    std::string KategorieADR; // transport category "0" to "4"
    std::string KategorieRID;
    QuantityUnit Einheit = QuantityUnit::Unknown;
    std::int32_t PunkteADR = 0;
    std::int32_t PunkteRID = 0;
    double Menge = 0.0;

    // The factor of the regime: ADR when `ADR` is true, else RID.
    std::int32_t Punkte(bool ADR) const { return ADR ? PunkteADR : PunkteRID; }
    const std::string& Kategorie(bool ADR) const { return ADR ? KategorieADR : KategorieRID; }
    // A product without UN number and without a factor is no dangerous good: it adds nothing.
    bool KeinGefahrgut(bool ADR) const { return UnNummer.empty() && Punkte(ADR) == 0; }
    // Quantity times factor, exact to a millionth of a point and never rounded to whole
    // points. Fails, naming the product, when the quantity is no finite number or the points
    // are too large to be kept exactly.
    core::Result<MicroPoints> Summe(bool ADR) const;
};

} // namespace documents
