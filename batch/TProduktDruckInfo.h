#pragma once

#include "core/Result.h"

#include <string>
#include <vector>

namespace productdata {
class TStammdatenKundenModule;
}

namespace batch {

// One product of batch printing: a product and locale of the delivery's names table, with the
// release flags of its kinds of document.
struct TProduktDruckInfo {
    std::string Name;
    std::string Kennung;
    std::string Locale; // the row's language-country code
    std::string Link;   // empty, or "=" and the id whose data the product shows
    // One flag per kind of document, in the order of batchPrintingKinds(): "J" when the kind is
    // released for the product.
    std::string Freigabe;

    // The text the lists show and the run finds the product by.
    std::string Anzeige() const { return AnzeigeString(Kennung, Locale); }
    // "de-DE: A100" for the product A100 in de-DE.
    static std::string AnzeigeString(const std::string& AKennung, const std::string& ALand);
    // Whether the kind of document at index `art` of batchPrintingKinds() is released.
    bool Freigegeben(int art) const;
};

// The products of the delivery whose tables `module` points at: one per product and locale, the
// first name row of each, in the order of the names table. Rows with a search link name other
// products rather than one of their own and are left out. Fails naming the names table when it
// cannot be read.
core::Result<std::vector<TProduktDruckInfo>>
ReadProducts(productdata::TStammdatenKundenModule& module);

} // namespace batch
