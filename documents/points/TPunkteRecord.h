#pragma once

#include "core/Result.h"
#include "documents/points/QuantityUnit.h"
#include "documents/points/TransportCategory.h"

#include <cstdint>
#include <string>

namespace documents {

// Points in millionths of a point. Quantities are typed with a few decimals, so a row's points
// and a load's total are exact in this unit: a total just over 1000 points never reads as 1000.
using MicroPoints = std::int64_t;
inline constexpr MicroPoints kMicroPerPoint = 1'000'000;

// One row of a points calculation: a product, the quantity carried and the product's
// transport data for both regimes. The factor applied follows the transport category by the
// table of 1.1.3.6. Without a category, or with one the table does not have, the points of the
// row cannot be known: the row adds nothing to the total and the load cannot be judged exempt;
// a factor field of -2 there means that the product has no data at all.
struct TPunkteRecord {
    std::string Kennung;
    std::string Stoffname;
    std::string Land;
    std::string UnNummer;     // "UN 1090"; empty for goods that are not dangerous
    std::string KategorieADR; // transport category "0" to "4"
    std::string KategorieRID;
    QuantityUnit Einheit = QuantityUnit::Unknown;
    std::int32_t PunkteADR = 0; // the factor fields of the data, as read
    std::int32_t PunkteRID = 0;
    double Menge = 0.0;

    const std::string& Kategorie(bool ADR) const { return ADR ? KategorieADR : KategorieRID; }
    // The factor as the data hold it, ADR when `ADR` is true, else RID.
    std::int32_t FactorField(bool ADR) const { return ADR ? PunkteADR : PunkteRID; }
    // The factor the calculation applies, with whether the row can be exempted at all and
    // whether the data's factor field disagrees with the category.
    AppliedFactor Factor(bool ADR) const
    {
        return appliedFactor(UnNummer, Kategorie(ADR), FactorField(ADR));
    }
    std::int32_t Punkte(bool ADR) const { return Factor(ADR).factor; }
    // A product without UN number, transport category and factor is no dangerous good: it adds
    // nothing.
    bool KeinGefahrgut(bool ADR) const
    {
        return Shown(ADR).shown == FactorShown::NotDangerousGoods;
    }
    // What the factor column shows for the row (shownFactor).
    ShownFactor Shown(bool ADR) const
    {
        return shownFactor(UnNummer, Kategorie(ADR), FactorField(ADR));
    }
    // Whether the row's points count in the total: its category is one of the table's and can
    // be exempted. Goods of category 0 forbid the exemption whatever quantity of them is
    // carried, and a row without a known category has no points anyone could rely on.
    bool Zaehlt(bool ADR) const
    {
        const AppliedFactor applied = Factor(ADR);
        return applied.knownCategory && applied.exemptable;
    }
    // The points the row adds to the total: quantity times the factor applied, exact to a
    // millionth of a point and never rounded to whole points; 0 for a row that does not count.
    // Fails, naming the product, when the quantity is no finite number or the points are too
    // large to be kept exactly.
    core::Result<MicroPoints> Summe(bool ADR) const;
};

} // namespace documents
