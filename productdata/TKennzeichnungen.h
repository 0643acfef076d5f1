#pragma once

#include "core/Result.h"
#include "productdata/TKurzdatenProdukt.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace productdata {

// The short marking index of a delivery: per product id and locale the few labelling facts a
// list document prints (classification, signal word, pictograms, statement codes, names),
// read once from the names, master and markings tables so that lists of many products need
// no full product record per row. Built from the delivery current at creation; a change of
// data area does not update it.
class TKennzeichnungen {
public:
    // Reads the delivery in `deliveryPath`. Fails naming the file for a missing or unreadable
    // table and naming the column for a missing one.
    static core::Result<TKennzeichnungen> Einlesen(const std::filesystem::path& deliveryPath,
                                                   bool SuchlinksBeruecksichtigen = false);

    // The product, or nullptr when the id is not in the index.
    const TKurzdatenProdukt* EintragFinden(std::string_view AKennung) const;

    std::map<std::string, TKurzdatenProdukt, std::less<>> ProduktDict;
};

} // namespace productdata
